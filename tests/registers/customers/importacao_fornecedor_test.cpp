// The customer register's supplier import without its dialog, over a real
// database: the code's check and the supplier search, and what OK copies
// into the customer register (the NF-e address by the installation, the
// mobile's area code, the person type with its mask, the complement's
// width), with a code of no supplier refused.
#include "core/db/sql_connection.h"
#include "params/parametros_bo.h"
#include "registers/customers/controles_import_fornec.h"
#include "registers/customers/importacao_fornecedor_cliente.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_importacao_fornecedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// The key code the tests pass to FormKeyDown before leaving the code box. The supplier check and
// search are tied to it: the same exit after key 9 does neither.
constexpr int kEnter = 13;

// The dialog: its controls, the supplier search answered as the test says.
class DialogoImportFornecFalso : public VisaoControlesFalsa<IVisaoImportFornec> {
public:
    DialogoImportFornecFalso() : VisaoControlesFalsa(controlesImportFornec::Nomes) {}
    bool PesquisarFornecedor(QString& CodFornec, QString& Nome) override
    {
        // Counted before the answer is decided, so a search the user gives up counts as well.
        ++pesquisas;
        // An empty escolhido plays a search closed without a choice: it returns false and leaves
        // both output arguments as they came.
        if (escolhido.isEmpty())
            return false;
        CodFornec = escolhido;
        Nome = nomeEscolhido;
        return true;
    }
    void Fechar() override { ++fechamentos; }

    QString escolhido;
    QString nomeEscolhido;
    int pesquisas = 0;
    int fechamentos = 0;
};

// The customer register's side beyond its controls, recorded.
class DestinoFalso : public IDestinoImportacaoFornecedor {
public:
    // Keeps a reference to the register's fake, so Tela has to outlive this object.
    explicit DestinoFalso(VisaoCadClieFalsa& Tela) : tela_(Tela) {}
    void DefinirMascaraDocumento(bool Cnpj) override { chamadas << (Cnpj ? u"CNPJ"_s : u"CPF"_s); }
    void RemoverMascarasTelefone() override { chamadas << u"SemMascaraFone"_s; }
    void ReabrirCidades() override
    {
        // Reads the state and city at the moment of the call, so the recorded text also proves
        // that both were already on the register when the cities were reopened.
        chamadas << u"Cidades "_s + tela_.Texto(u"Estado"_s) + u'/' + tela_.Texto(u"CodCidade"_s);
    }
    QStringList chamadas;

private:
    VisaoCadClieFalsa& tela_;
};

// Joins the import engine to a real database and to fakes of the dialog, the register and its
// destination. The tests type into dialogo, call the engine's handlers directly and read the
// results from the fakes.
class ImportacaoFornecedorCliente : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The supplier the tests start from. Phones are stored as bare digits and CGCCPF with
        // punctuation, so a plain copy of either would not match the texts expected after OK.
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, BAIRRO, CEP, ESTADO, ENDERECO, NUMERO, "
                       "COMPLEMENTO, CODCIDADE, FONE, FAX, CELULAR, CGCCPF, PESSOA_FJ, INSCEST, HOMEPAGE, EMAIL) VALUES "
                       "('000025', 'DISTRIBUIDORA ALFA', 'ALFA', 'INDUSTRIAL', '13000-000', 'SP', 'ROD DAS INDUSTRIAS', "
                       "'500', 'GALPAO 3', '00070', '1933334444', '1933335555', '19987654321', "
                       "'12.345.678/0001-95', 'J', '987654321', 'www.alfa.com', 'vendas@alfa.com')"_s);
        motor = std::make_unique<TImportacaoFornecedorCliente>(dialogo, tela, destino, cn.get());
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    // Plays typing a code and leaving the box with Enter. The key has to come before the exit,
    // which acts on the last key. The result is false for a code with no supplier, and true for a
    // valid one or an empty box, even when the search is given up.
    bool sairComEnter(const QString& Codigo)
    {
        dialogo.DefinirTexto(u"CodFornec"_s, Codigo);
        motor->FormKeyDown(kEnter);
        return motor->FCodFornecExit2();
    }
    // Turns NF-e on for installation 01, the same code the test session is opened with. Call it
    // before BtOkClick, which then also fills the NF-e address.
    void usarNFe() const
    {
        banco.executar(u"INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2')"_s);
    }

    SessaoDeTeste sessao{u"01"_s};
    DialogosRoteirizados dialogos;
    VisaoCadClieFalsa tela;
    // Must stay below tela, since members are built in the order they are declared and this one
    // takes a reference to it.
    DestinoFalso destino{tela};
    DialogoImportFornecFalso dialogo;
    // Declared last so that it is destroyed first, while the dialog, register and destination it
    // was given still exist.
    std::unique_ptr<TImportacaoFornecedorCliente> motor;
};

}  // namespace

TEST_F(ImportacaoFornecedorCliente, OCodigoDigitadoGanhaOsZerosEMostraOFornecedor)
{
    EXPECT_TRUE(sairComEnter(u"25"_s));
    EXPECT_EQ(dialogo.Texto(u"CodFornec"_s), u"000025"_s);
    EXPECT_EQ(dialogo.Texto(u"MostraFornec"_s), u"DISTRIBUIDORA ALFA"_s);
    EXPECT_EQ(motor->CodFornecPesquisado, u"000025"_s);
    EXPECT_EQ(motor->NomeFornecPesquisado, u"DISTRIBUIDORA ALFA"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoFornecedorCliente, UmCodigoSemFornecedorERecusado)
{
    EXPECT_FALSE(sairComEnter(u"26"_s));
    // The refused code stays in the box with its zeros, 26 having become 000026, and the focus
    // returns there for correction.
    EXPECT_EQ(dialogo.Texto(u"CodFornec"_s), u"000026"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor não cadastrado !"_s));
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Alerta);
    EXPECT_EQ(dialogo.Focado(), u"CodFornec"_s);
}

TEST_F(ImportacaoFornecedorCliente, OCodigoVazioComEnterAbreAPesquisaDeFornecedores)
{
    // With escolhido still empty the search finds nothing, yet the exit is not refused: the box
    // stays empty and keeps the focus, with no message.
    EXPECT_TRUE(sairComEnter(QString()));
    EXPECT_EQ(dialogo.pesquisas, 1);
    EXPECT_EQ(dialogo.Focado(), u"CodFornec"_s);
    EXPECT_TRUE(dialogo.Texto(u"CodFornec"_s).isEmpty());

    dialogo.escolhido = u"000025"_s;
    dialogo.nomeEscolhido = u"DISTRIBUIDORA ALFA"_s;
    EXPECT_TRUE(sairComEnter(QString()));
    EXPECT_EQ(dialogo.Texto(u"CodFornec"_s), u"000025"_s);
    EXPECT_EQ(dialogo.Texto(u"MostraFornec"_s), u"DISTRIBUIDORA ALFA"_s);

    // Left any other way the box is not checked, and the key is cleared.
    dialogo.DefinirTexto(u"CodFornec"_s, QString());
    motor->FormKeyDown(9);
    motor->CodFornecExit();
    // Still 2, one search given up and one answered, so leaving with key 9 opened no third.
    EXPECT_EQ(dialogo.pesquisas, 2);
    EXPECT_EQ(motor->UltimaTecla, 0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoFornecedorCliente, EsvaziarOCodigoLimpaONome)
{
    dialogo.DefinirTexto(u"MostraFornec"_s, u"DISTRIBUIDORA ALFA"_s);
    dialogo.DefinirTexto(u"CodFornec"_s, QString());
    motor->CodFornecChange();
    EXPECT_TRUE(dialogo.Texto(u"MostraFornec"_s).isEmpty());
}

TEST_F(ImportacaoFornecedorCliente, OOkCopiaOFornecedorParaOCadastroDeClientes)
{
    // Starts on another tab so that the check on Dados Iniciais below proves that OK switched to
    // it.
    tela.aba = u"Complementares"_s;
    tela.DefinirTexto(u"EnderecoNfe"_s, u"RUA DA NOTA"_s);
    ASSERT_TRUE(sairComEnter(u"25"_s));
    motor->BtOkClick();

    const std::pair<const char*, QString> esperados[] = {
        {"CodFornec", u"000025"_s},
        {"MostraFornecedor", u"DISTRIBUIDORA ALFA"_s},
        {"Nome", u"DISTRIBUIDORA ALFA"_s},
        {"NomeFantasia", u"ALFA"_s},
        {"Bairro", u"INDUSTRIAL"_s},
        {"Cep", u"13000-000"_s},
        {"Estado", u"SP"_s},
        {"Endereco", u"ROD DAS INDUSTRIAS"_s},
        {"edtNumero", u"500"_s},
        {"edtComplemento", u"GALPAO 3"_s},
        // Without NF-e nor NFS-e the NF-e address stays untouched.
        {"EnderecoNfe", u"RUA DA NOTA"_s},
        {"NumeroNfe", QString()},
        {"CodCidade", u"00070"_s},
        {"Fone", u"(19)3333-4444"_s},
        {"Fax", u"(19)3333-5555"_s},
        {"PrefixCelular", u"19"_s},
        {"Celular", u"98765-4321"_s},
        {"CodTipoPes", u"J"_s},
        {"MostraTipoPes", u"JURÍDICA"_s},
        {"CGCCPF", u"12345678000195"_s},
        {"InscEst", u"987654321"_s},
        {"HomePage", u"www.alfa.com"_s},
        {"EMail", u"vendas@alfa.com"_s},
    };
    for (const auto& [controle, valor] : esperados)
        EXPECT_EQ(tela.Texto(QString::fromLatin1(controle)), valor) << controle;
    // The order matters here: cities are reopened after state and city are filled, then the phone
    // masks are removed, and the document mask comes last.
    EXPECT_THAT(destino.chamadas, ElementsAre(u"Cidades SP/00070"_s, u"SemMascaraFone"_s, u"CNPJ"_s));
    EXPECT_EQ(tela.aba, u"Dados Iniciais"_s);
    EXPECT_EQ(tela.Focado(), u"Dt_Cadastro"_s);
    EXPECT_EQ(dialogo.fechamentos, 1);
    EXPECT_TRUE(motor->CodFornecPesquisado.isEmpty());
    EXPECT_TRUE(motor->NomeFornecPesquisado.isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ImportacaoFornecedorCliente, ComNFeOEnderecoDaNotaTambemVemEOComplementoFicaEm15)
{
    usarNFe();
    banco.executar(u"UPDATE FORNECE SET COMPLEMENTO = 'BLOCO B SALA 1234 FUNDOS' WHERE CODFORNEC = '000025'"_s);
    // The box is never left in this test, so OK itself has to complete 25 to 000025 and find the
    // supplier.
    dialogo.DefinirTexto(u"CodFornec"_s, u"25"_s);
    motor->BtOkClick();
    EXPECT_EQ(tela.Texto(u"EnderecoNfe"_s), u"ROD DAS INDUSTRIAS"_s);
    EXPECT_EQ(tela.Texto(u"NumeroNfe"_s), u"500"_s);
    // The stored complement has 24 characters and is cut after the 15th, in the middle of 1234.
    // The register's own complement gets the same cut.
    EXPECT_EQ(tela.Texto(u"ComplementoNfe"_s), u"BLOCO B SALA 12"_s);
    EXPECT_EQ(tela.Texto(u"Endereco"_s), u"ROD DAS INDUSTRIAS"_s);
    EXPECT_EQ(tela.Texto(u"edtComplemento"_s), u"BLOCO B SALA 12"_s);
}

TEST_F(ImportacaoFornecedorCliente, UmNumeroOuComplementoVazioNaoApagaODigitado)
{
    // One field is NULL and the other an empty string, so both kinds of missing value are shown to
    // keep what was typed.
    banco.executar(u"UPDATE FORNECE SET NUMERO = NULL, COMPLEMENTO = '' WHERE CODFORNEC = '000025'"_s);
    tela.DefinirTexto(u"edtNumero"_s, u"12"_s);
    tela.DefinirTexto(u"edtComplemento"_s, u"CASA"_s);
    dialogo.DefinirTexto(u"CodFornec"_s, u"000025"_s);
    motor->BtOkClick();
    EXPECT_EQ(tela.Texto(u"edtNumero"_s), u"12"_s);
    EXPECT_EQ(tela.Texto(u"edtComplemento"_s), u"CASA"_s);
}

TEST_F(ImportacaoFornecedorCliente, OCelularSeparaODDDQuandoTemDezDigitosOuMais)
{
    struct Caso {
        QString celular, prefixo, numero;
    };
    // Eleven digits give 19 and 98765-4321, ten give 19 and 8765-4321. Nine digits have no area
    // code to split off, so the 55 set before each round stays.
    const Caso casos[] = {
        {u"19987654321"_s, u"19"_s, u"98765-4321"_s},
        {u"1987654321"_s, u"19"_s, u"8765-4321"_s},
        // Shorter: whole into the mobile, the area code as it was.
        {u"987654321"_s, u"55"_s, u"98765-4321"_s},
        {QString(), u"55"_s, QString()},
        // Stored already laid out: by its digits.
        {u"(19)98765-4321"_s, u"19"_s, u"98765-4321"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celular.toStdString());
        banco.executar(u"UPDATE FORNECE SET CELULAR = '%1' WHERE CODFORNEC = '000025'"_s.arg(c.celular));
        // Set again in each round; otherwise the 19 left by an earlier case would hide whether the
        // area code was really left alone.
        tela.DefinirTexto(u"PrefixCelular"_s, u"55"_s);
        dialogo.DefinirTexto(u"CodFornec"_s, u"000025"_s);
        motor->BtOkClick();
        EXPECT_EQ(tela.Texto(u"PrefixCelular"_s), c.prefixo);
        EXPECT_EQ(tela.Texto(u"Celular"_s), c.numero);
    }
}

TEST_F(ImportacaoFornecedorCliente, OTipoDePessoaDecideALinhaDaListaEAMascara)
{
    struct Caso {
        QString pessoa, documento;
        QString letra, lista, mascara, digitos;
    };
    // A supplier with no person type is taken as a company: J, with the CNPJ mask.
    const Caso casos[] = {
        {u"F"_s, u"123.456.789-09"_s, u"F"_s, u"FÍSICA"_s, u"CPF"_s, u"12345678909"_s},
        {u"J"_s, u"12.345.678/0001-95"_s, u"J"_s, u"JURÍDICA"_s, u"CNPJ"_s, u"12345678000195"_s},
        {QString(), u"12345678000195"_s, u"J"_s, u"JURÍDICA"_s, u"CNPJ"_s, u"12345678000195"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pessoa.toStdString());
        // An empty pessoa becomes an unquoted NULL, while a letter gets its quotes here, as %1 has
        // none in the statement.
        banco.executar(u"UPDATE FORNECE SET PESSOA_FJ = %1, CGCCPF = '%2' WHERE CODFORNEC = '000025'"_s.arg(
            c.pessoa.isEmpty() ? u"NULL"_s : u"'"_s + c.pessoa + u"'"_s, c.documento));
        // Without this the last call read below could be one left by the previous case.
        destino.chamadas.clear();
        dialogo.DefinirTexto(u"CodFornec"_s, u"000025"_s);
        motor->BtOkClick();
        EXPECT_EQ(tela.Texto(u"CodTipoPes"_s), c.letra);
        EXPECT_EQ(tela.Texto(u"MostraTipoPes"_s), c.lista);
        EXPECT_EQ(destino.chamadas.last(), c.mascara);
        EXPECT_EQ(tela.Texto(u"CGCCPF"_s), c.digitos);
    }
}

TEST_F(ImportacaoFornecedorCliente, OOkComCodigoSemFornecedorNaoTocaOCadastro)
{
    tela.DefinirTexto(u"Nome"_s, u"DIGITADO"_s);
    // A copy of all the register's texts, compared whole later, so a change to any control would
    // show and not just one to Nome.
    const QHash<QString, QString> antes = tela.textos;
    dialogo.DefinirTexto(u"CodFornec"_s, u"99"_s);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Fornecedor não cadastrado !"_s));
    EXPECT_EQ(tela.textos, antes);
    EXPECT_THAT(destino.chamadas, IsEmpty());
    // The dialog stays open after a refused code, so the user can correct it or cancel.
    EXPECT_EQ(dialogo.fechamentos, 0);

    motor->BtCancelarClick();
    EXPECT_EQ(dialogo.fechamentos, 1);
    EXPECT_EQ(tela.textos, antes);
}

}  // namespace teste_registers_customers_importacao_fornecedor_test
