/*
 * Checks what the entry form does when it opens and closes, against a test database. Each test
 * prepares the branch, the settings or "Caminho.Dir", calls FormCreate or FormClose, and then
 * reads the outcome from the engine, the screen, the dialogs or the database. The tests that open
 * the form first give the branch a tax regime, except the one about its absence, because a missing
 * regime adds a warning of its own. Where PARANFE or PARATLM changes, the cached parameter
 * instance is dropped before the form opens again.
 */
#include "gravacao_cabecalho_fixture.h"

#include "invoicing/documents/pedidos_selecionados.h"
#include "params/faturamento/cdoperc.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <QDir>
#include <QFile>
#include <gmock/gmock.h>

namespace teste_invoicing_entryform_header_gravacao_cabecalho_abertura_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class AberturaFormulario : public GravacaoCabecalhoTeste {
protected:
    // The file is looked for in the folder of the test database, so each test can write or remove
    // it there.
    QString caminhoDir() { return QDir(banco.pasta().caminho()).filePath(QStringLiteral("Caminho.Dir")); }
    // Truncating matters because the cases write texts of different lengths to the same file. A
    // failed ASSERT here leaves only this helper; the test itself goes on.
    void escreverCaminhoDir(const QByteArray& Conteudo)
    {
        QFile f(caminhoDir());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(Conteudo);
    }
    // Keeps the order of the engine's list, so comparing with ElementsAre checks the sorting as
    // well as the contents.
    QStringList operacoes() const
    {
        QStringList r;
        for (const auto& op : motor->GravacaoCab().CdOpercLista())
            r << op->GetCodoper();
        return r;
    }
};

// The form connects on its own only when "Caminho.Dir" says so on its
// second line; without the file it just does not, without a word.
TEST_F(AberturaFormulario, ConectarBDSegueASegundaLinhaDoCaminhoDir)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1'");
    struct Caso {
        const char* conteudo;  // nullptr: no file
        bool conectar;
    };
    // The first line holds the database path and only the second decides. A file that ends after
    // the first line counts as a no, just like "CONECTARBD=N".
    const Caso casos[] = {{"C:\\DADOS\\MOVANTA.FDB\r\nCONECTARBD=S\r\n", true},
                          {"C:\\DADOS\\MOVANTA.FDB\r\nCONECTARBD=N\r\n", false},
                          {"C:\\DADOS\\MOVANTA.FDB\r\n", false},
                          {nullptr, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conteudo ? c.conteudo : "sem arquivo");
        if (c.conteudo)
            escreverCaminhoDir(c.conteudo);
        else
            QFile::remove(caminhoDir());
        EXPECT_TRUE(gravacao().FormCreate());
        EXPECT_EQ(motor->GravacaoCab().ConectarBD(), c.conectar);
    }
    // The dialogs are not cleared inside the loop, so this covers all the openings above,
    // including the one without a file.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Painel(0), QStringLiteral("Cabeçalho"));
}

// A "Caminho.Dir" that cannot be read is reported and keeps the form shut.
TEST_F(AberturaFormulario, CaminhoDirIlegivelNaoAbreOFormulario)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1'");
    QFile::remove(caminhoDir());
    // A folder with the file's name exists but cannot be opened as a file, which gives a read
    // error without touching permissions. Any real file is removed first, since mkpath could not
    // create the folder over it.
    ASSERT_TRUE(QDir().mkpath(caminhoDir()));
    EXPECT_FALSE(gravacao().FormCreate());
    ASSERT_EQ(dialogos.textos().size(), 1);
    const QString texto = dialogos.textos().first();
    // Only the fixed start and end of the message are compared; the error text between them is
    // left free.
    EXPECT_TRUE(texto.startsWith(QStringLiteral(
        "Ocorreu o seguinte erro durante a localização do parâmetro de conexão ao Banco de Dados:\r")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\rFavor entrar em contato com o suporte.")));
    // Refusing to open the form does not close the database connection.
    EXPECT_TRUE(cn->Connected());
}

// A branch without its tax regime is warned about, and the form opens.
TEST_F(AberturaFormulario, FilialSemRegimeTributarioSoAvisa)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = NULL");
    EXPECT_TRUE(gravacao().FormCreate());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Favor acessar a tela de cadastro de filiais e efetuar a configuração do "
                                           "regime tributário para a\rfilial: 01.")));
}

// The form knows from its branch whether it issues NF-e and whether it
// is under the simple national regime.
TEST_F(AberturaFormulario, NFeERegimeSimplesDaFilial)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'S'");
    // Works whether or not the branch already has its PARANFE row, since the row is matched by
    // CODEMPRESA.
    banco.executar("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE, CODREGTRIBUT) VALUES ('01', '2', '1') "
                   "MATCHING (CODEMPRESA)");
    TParametrosBO::destruirInstancia();
    ASSERT_TRUE(gravacao().FormCreate());
    EXPECT_TRUE(motor->GravacaoCab().EmiteNFe());
    EXPECT_TRUE(motor->GravacaoCab().CRTSimplesNacional());

    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = 'N'");
    // The second round changes the regime and both PARANFE columns, and both answers turn to
    // false. The instance must be dropped again, or the form could still read the values of the
    // first round.
    banco.executar("UPDATE PARANFE SET TIPOAMBIENTE = NULL, CODREGTRIBUT = '3'");
    TParametrosBO::destruirInstancia();
    ASSERT_TRUE(gravacao().FormCreate());
    EXPECT_FALSE(motor->GravacaoCab().EmiteNFe());
    EXPECT_FALSE(motor->GravacaoCab().CRTSimplesNacional());
}

// Complements of the ICMS ST apuration are offered only to branches of
// Minas Gerais; inactive operations to none; the list goes by description.
TEST_F(AberturaFormulario, ListaDeOperacoesDependeDoEstadoDaFilial)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1', ESTADO = 'SP'");
    // "020" is the ST complement, offered only when the branch is in MG. "021" has 0 in the same
    // column and is offered in both states; its NULL in ATIVO counts as active, while the 'N' of
    // "022" keeps it out.
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NFAPURACAOICMSST, ATIVO) "
                   "VALUES ('020', 'APURACAO ST', 'C', 2, 'S')");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NFAPURACAOICMSST, ATIVO) "
                   "VALUES ('021', 'COMPLEMENTO ICMS', 'C', 0, NULL)");
    banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('022', 'ANTIGA', '2', 'N')");
    ASSERT_TRUE(gravacao().FormCreate());
    // By code "007" would come first; "021" leads because the list is sorted by description.
    EXPECT_THAT(operacoes(), ElementsAre("021", "007"));

    banco.executar("UPDATE FILIAIS SET ESTADO = 'MG'");
    ASSERT_TRUE(gravacao().FormCreate());
    // The operations are the same as before; the new state alone adds "020" once the form opens
    // again. "APURACAO ST" sorts ahead of "COMPLEMENTO ICMS".
    EXPECT_THAT(operacoes(), ElementsAre("020", "021", "007"));
}

// Opening and closing the form free the orders the clerk still held.
TEST_F(AberturaFormulario, AbrirEFecharLiberamOsPedidosDoUsuario)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1'");
    banco.executar("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'JOAO'");
    ASSERT_TRUE(gravacao().FormCreate());
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSO FROM PEDIDOC").toString(), QStringLiteral("N"));

    // Opening has just freed the order, so it is marked again; otherwise the check after FormClose
    // would pass even if closing freed nothing.
    banco.executar("UPDATE PEDIDOC SET REGISTROEMUSO = 'S', USADOPOR = 'JOAO'");
    EXPECT_TRUE(gravacao().FormClose());
    EXPECT_EQ(banco.valor("SELECT REGISTROEMUSO FROM PEDIDOC").toString(), QStringLiteral("N"));
    // Closing also tells the command board, which reports from then on that the form is closing.
    EXPECT_TRUE(motor->Quadro().FormFechando());
}

}  // namespace

namespace {

// Only "MESTRE" and "ADMIN" may open the NF parameters from this form.
TEST_F(AberturaFormulario, SoAdministradoresConfiguramANF)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1'");
    for (const char* usuario : {"JOAO", "MESTRE", "ADMIN"}) {
        // Each round opens the form under a session of its own, which ends with the round.
        SessaoDeTeste outro{QStringLiteral("01"), QLatin1String(usuario)};
        ASSERT_TRUE(gravacao().FormCreate());
        EXPECT_EQ(visao.Habilitado("BtModNF"), QLatin1String(usuario) != QLatin1String("JOAO")) << usuario;
    }
    // The sessions of the loop are gone by now, so the fixture's own is registered again for
    // whatever runs afterwards, the teardown included.
    Registro<ISessaoAtual>::registrar(&sessao);
}

// The several-orders selection of the clerk goes when the form closes.
class SelecaoFalsa : public IPedidosSelecionados {
public:
    // Registers itself for as long as it lives. The destructor leaves nothing registered, so no
    // pointer to a dead object stays behind, but an earlier registration is not restored.
    SelecaoFalsa() { Registro<IPedidosSelecionados>::registrar(this); }
    ~SelecaoFalsa() override { Registro<IPedidosSelecionados>::registrar(nullptr); }
    void LimpaPedidosSelecionados(const QString& Usuario) override { limpos << Usuario; }
    bool PedidoSelecionadoOutroUsuario(const QString&, const QString&, const QString&, const QString&) override
    {
        return false;
    }
    void RegistraPedidoSelecionado(const QString&, const QString&, const QString&, const QString&) override {}
    QStringList limpos;
};

TEST_F(AberturaFormulario, FecharLimpaASelecaoDoUsuario)
{
    // Must exist before FormClose, which finds the selection through the registry. The form is not
    // opened first: closing alone clears the selection, once and for the session's user.
    SelecaoFalsa selecao;
    EXPECT_TRUE(gravacao().FormClose());
    EXPECT_THAT(selecao.limpos, ElementsAre("JOAO"));
}

}  // namespace

namespace {

// Slips printed after the invoice need a wallet: without one the form
// says so when it opens and switches them off. The installation's setting
// looks at pre-printed slips, the branch's at the others.
TEST_F(AberturaFormulario, BoletoAposFaturarSemCarteiraEDesligado)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1'");
    // The two levels write the same choice differently. The installation uses 'S' to print and 'M'
    // for pre-printed slips; the branch uses 0 to print and 1 for laser. The wallet follows the
    // bank in BANCOCARTBOLETANF, so "001" has none and "00117" has 17, while the branch keeps "17"
    // by itself.
    const struct {
        const char* nome;
        const char* aposFaturar;  // PARAFAT
        const char* tipo;
        const char* bancoCarteira;
        int filialAposFaturar;  // PARAFATEMP; -1: installation settings
        int filialTipo;
        const char* filialCarteira;
        // Also true where no wallet is needed, as with laser slips at the installation, so it does
        // not prove that a wallet exists.
        bool configurado;
    } casos[] = {
        {"instalacao matricial sem carteira", "S", "M", "001", -1, 0, "", false},
        {"instalacao matricial com carteira", "S", "M", "00117", -1, 0, "", true},
        {"instalacao laser sem carteira", "S", "L", "001", -1, 0, "", true},
        {"instalacao nao imprime", "N", "M", "001", -1, 0, "", true},
        {"filial laser sem carteira", "", "", "", 0, 1, "", false},
        {"filial laser com carteira", "", "", "", 0, 1, "17", true},
        {"filial matricial sem carteira", "", "", "", 0, 0, "", true},
        {"filial nao imprime", "", "", "", 1, 1, "", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        dialogos.limpar();
        // Removes the branch row of the previous case, so that installation cases run without one
        // and branch cases do not insert a second.
        banco.executar("DELETE FROM PARAFATEMP");
        banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPBOLETAAPOSFATURAR = '%1', TIPOIMPBOLETA = '%2', "
                                      "BANCOCARTBOLETANF = '%3', USAPARAMPORFILIAL = %4")
                           .arg(QLatin1String(c.aposFaturar), QLatin1String(c.tipo), QLatin1String(c.bancoCarteira))
                           .arg(c.filialAposFaturar >= 0 ? 1 : 0));
        // Branch cases leave the installation's columns empty and switch USAPARAMPORFILIAL on, so
        // their result comes from this row.
        if (c.filialAposFaturar >= 0)
            banco.executar(QStringLiteral("INSERT INTO PARAFATEMP (CODEMPRESA, IMPBOLETOAPOSFATURAR, TIPOIMPBOLETO, "
                                          "CARTEIRABOLETONF) VALUES ('01', %1, %2, '%3')")
                               .arg(c.filialAposFaturar)
                               .arg(c.filialTipo)
                               .arg(QLatin1String(c.filialCarteira)));
        ASSERT_TRUE(gravacao().FormCreate());
        EXPECT_EQ(motor->GravacaoCab().BoletoConfigurado(), c.configurado);
        if (c.configurado)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre(QStringLiteral(
                            "O parâmetro para imprimir boleto após a nota fiscal está habilitado.         \r"
                            "Porém, a informação Carteira não foi configurada. O boleto não será impresso.\r"
                            "Para configurar a carteira, utilizar a rotina Cadastro - Parâmetros - Locais.\r"
                            "Informações para impressão de boleto no Agrup Docs e NF.")));
    }
}

// The proposal mode is the installation's, read when the form opens; a
// database without the column has it off.
TEST_F(AberturaFormulario, ModoPropostaDaInstalacao)
{
    banco.executar("UPDATE FILIAIS SET REGIMETRIBUTARIO = '1'");
    // The case without the column must come last: it drops ORCCOMPROPOSTA for good, and the other
    // two still need to update it.
    const struct {
        const char* valor;
        bool proposta;
    } casos[] = {{"S", true}, {"N", false}, {nullptr, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "sem coluna");
        if (c.valor)
            banco.executar(QStringLiteral("UPDATE PARATLM SET ORCCOMPROPOSTA = '%1'").arg(QLatin1String(c.valor)));
        else
            banco.executar("ALTER TABLE PARATLM DROP ORCCOMPROPOSTA");
        // Without this the form could keep the mode read in the previous round, and "N" after "S"
        // would still look switched on.
        TParametrosBO::destruirInstancia();
        ASSERT_TRUE(gravacao().FormCreate());
        EXPECT_EQ(motor->GravacaoCab().ModoProposta(), c.proposta);
    }
}

}  // namespace

}  // namespace teste_invoicing_entryform_header_gravacao_cabecalho_abertura_test
