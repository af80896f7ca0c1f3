// The customer register's save and deletion without the window, on a real
// database: the code drawn by setting, the satellites and journals written
// with the customer in one transaction and undone together, the audit
// remarks of an alteration, and the deletion refused, offered as a
// deactivation or carried out.
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "params/parametros_bo.h"
#include "registers/customers/checagens_campos_cliente.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/contas_filiais_cliente.h"
#include "registers/customers/contatos_cliente.h"
#include "registers/customers/dados_cad_clie.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/gravacao_cliente.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_gravacao_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// The checks' side of the form: nothing the save reaches.
class PortaChecagens : public IPortaCadClie {
public:
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void PExclui() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return true; }
};

// The save's side of the form, recorded.
class PortaGravacao : public IPortaGravacaoCliente {
public:
    // Only the latest status is kept, as the panel number, a space and the text. It stays out of
    // chamadas, so status updates do not disturb the exact call lists the tests compare.
    void MostrarStatus(int Painel, const QString& Texto) override { status = QString::number(Painel) + u' ' + Texto; }
    // The four calls below append their own names in order. The tests match the whole list, so an
    // extra call, a missing one or a changed order fails as well. The port lives as long as the
    // test, so a loop that saves more than once has to clear the list between passes.
    void PLimpaConsultas() override { chamadas << u"PLimpaConsultas"_s; }
    void PExecutaOpcao() override { chamadas << u"PExecutaOpcao"_s; }
    void PVoltaStatus() override { chamadas << u"PVoltaStatus"_s; }
    void Fechar() override { chamadas << u"Fechar"_s; }
    QStringList chamadas;
    QString status;
};

// Fixture that holds the fake view, the state, the two ports and the topics for a whole test,
// while each save object comes from gravacao(). A table-driven test therefore carries view texts,
// flags and database rows from one pass to the next, and each loop resets what its own checks
// depend on.
class GravacaoCliente : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the statements and the topics below use its database and
        // its connection.
        TesteComConexao::SetUp();
        // The parameters object is shared by the process. It is dropped here and again in
        // TearDown, so that one built over another test's database is not reused.
        TParametrosBO::destruirInstancia();
        // The login values are shared too, and one test changes the branch, so it is set for each
        // test. "01" is the branch expected later in the customer's accounts.
        ValoresLogin().FilialLogada = u"01"_s;
        // With no counter row, the first code drawn under prefix "00" is 00000001, the number
        // several tests rely on.
        banco.executar("DELETE FROM NCLIENTE");
        // The starting settings are codes under the common prefix "00", the MOVLOG journal on and
        // the integration journal off. A test that needs another combination updates PARACAD
        // itself.
        banco.executar("UPDATE PARACAD SET CODCLIENTEEMP = 'N', USARLOG = 'S', USARINTEG = 'N'");
        t = std::make_unique<Topicos>(visao, estado, portaChecagens, cn.get());
        t->contatos.SetOpcao(u"I"_s);
        // No test stores a customer ZZZZZZZZ, so the contacts start with none read from the
        // database.
        t->contatos.PMostraDadosContatos(u"ZZZZZZZZ"_s);
    }
    void TearDown() override
    {
        // The topics were given the connection's raw pointer, so they go before the base class
        // takes the connection down.
        t.reset();
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }
    // Stores an active, unblocked customer with a limit of 1500 and the same document as dados().
    // Both %1 marks take the code, so "00000090" is named CLIENTE 00000090; the tests use that
    // name to tell an untouched row from a saved one.
    void cliente(const char* Codigo)
    {
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CLIBLOQUEADO, LIMITECREDITO, CGCCPF) "
                       u"VALUES ('%1', 'CLIENTE %1', 'S', 'N', 1500, '11144477735')"_s.arg(QLatin1String(Codigo)));
    }
    // A null result reads as an empty string here and as 0 in conta(). That is why a LIST over no
    // rows can be compared with an empty text.
    QString texto(const QString& Sql) { return banco.valor(Sql).toString(); }
    int conta(const QString& Sql) { return banco.valor(Sql).toInt(); }
    // The field values handed to the save. Limit, active and blocked flags equal those of
    // cliente(), so an alteration with these data changes the name and leaves the audited fields
    // alone.
    TDadosCadClie dados(const char* Nome = "ANA")
    {
        TDadosCadClie d;
        d.Cliente = {{u"NOME"_s, QString::fromLatin1(Nome)}, {u"CGCCPF"_s, u"11144477735"_s},
                     {u"LIMITECREDITO"_s, 1500.0}, {u"ATIVO"_s, u"S"_s}, {u"CLIBLOQUEADO"_s, u"N"_s}};
        // The uneven blanks are deliberate: the inclusion test expects this street stored as "RUA
        // DAS FLORES", trimmed and with single spaces between the words.
        d.Compclie = {{u"ENDERECONFE"_s, u"  RUA  DAS   FLORES "_s}, {u"NUMERONFE"_s, u"12A"_s}};
        return d;
    }

    // The topics the save writes with the customer, on the test's connection.
    struct Topicos {
        Topicos(VisaoCadClieFalsa& Visao, TEstadoCadClie& Estado, IPortaCadClie& Porta, TSQLConnection* Cn)
            : contatos(Cn), contas(Cn), campos(Visao, Estado, Porta, Cn),
              relacionados(Visao, Estado, Porta, Cn, campos.AmarracaoConfirmada)
        {
        }
        TContatosCliente contatos;
        TContasFiliaisCliente contas;
        // campos has to stay declared before relacionados. Members are built in declaration order,
        // and the constructor of relacionados is given campos.AmarracaoConfirmada, which must
        // exist by then.
        TChecagensCamposCliente campos;
        TChecagensRelacionadosCliente relacionados;
    };
    // Makes a new save object over the fixture's current topics. What the object itself holds,
    // such as VeioDaPesquisa and OrigemChamada, starts afresh with each call, while flags set on
    // the topics carry over. After t is replaced, call this again so that the save works on the
    // new topics.
    TGravacaoCliente gravacao()
    {
        return TGravacaoCliente(visao, estado, porta, cn.get(),
                                {t->contatos, t->contas, t->campos, t->relacionados});
    }

    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaChecagens portaChecagens;
    PortaGravacao porta;
    // Declared last because the topics are built over visao, estado and portaChecagens. Members
    // are destroyed in reverse order, so the topics would go first even without the reset in
    // TearDown.
    std::unique_ptr<Topicos> t;
};

}  // namespace

// One inclusion per numbering mode, checking the code given, the message, the rows written and the
// counter left behind. All three modes tell the user the code, even the one where the user typed
// it.
TEST_F(GravacaoCliente, InclusaoTiraOCodigoPelaConfiguracao)
{
    struct Caso {
        const char* modo;
        const char* filial;
        int contadorAntes;      // -1: the prefix has no row
        const char* existente;  // a customer already stored under the code the counter gives next
        const char* digitado;
        const char* codigo;
        int contadorDepois;  // -1: no row
    };
    // With "S" the prefix is the branch: 03 has no counter, so the code is 03 plus 000001 and the
    // counter becomes 1. With "N" the prefix is 00: the counter 4 gives 5, but 00000005 is taken,
    // so the code is 00000006 and the counter ends at 6. With "M" the typed 00000777 is kept and
    // no counter row appears.
    const Caso casos[] = {
        {"S", "03", -1, nullptr, "", "03000001", 1},
        {"N", "03", 4, "00000005", "", "00000006", 6},
        {"M", "01", -1, nullptr, "00000777", "00000777", -1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        banco.executar("DELETE FROM NCLIENTE");
        // The setting changes between passes without the parameters object being dropped, so a
        // pass succeeds only if the save sees the value now in PARACAD.
        banco.executar(u"UPDATE PARACAD SET CODCLIENTEEMP = '%1'"_s.arg(QLatin1String(c.modo)));
        ValoresLogin().FilialLogada = QString::fromLatin1(c.filial);
        // The string_view makes this a comparison of characters; two const char* would be compared
        // by address. Under "M" the prefix stays "00", but no counter row is expected there.
        const QString prefixo = c.modo == std::string_view("S") ? QString::fromLatin1(c.filial) : u"00"_s;
        if (c.contadorAntes >= 0)
            banco.executar(u"INSERT INTO NCLIENTE (CODEMPRESA, NUMEROCLIENTES) VALUES ('%1', %2)"_s.arg(prefixo).arg(
                c.contadorAntes));
        // Occupies the number the counter would give next, which forces the save to go on to the
        // following one.
        if (c.existente)
            cliente(c.existente);
        visao.textos[u"CodCliente"_s] = QString::fromLatin1(c.digitado);
        estado.Opcao = u"I"_s;
        porta.chamadas.clear();
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados();
        auto g = gravacao();
        ASSERT_TRUE(g.PGravaCliente(d));
        const QString codigo = QString::fromLatin1(c.codigo);
        EXPECT_EQ(visao.textos[u"CodCliente"_s], codigo);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código deste cliente é "_s + codigo));
        // After an inclusion the screen is cleared and the option started again, in that order,
        // ready for another customer.
        EXPECT_THAT(porta.chamadas, ElementsAre(u"PLimpaConsultas"_s, u"PExecutaOpcao"_s));
        EXPECT_EQ(texto(u"SELECT NOME || ATIVO FROM CLIENTE WHERE CODCLIENTE = '%1'"_s.arg(codigo)), u"ANAS"_s);
        EXPECT_EQ(texto(u"SELECT ENDERECONFE || '|' || NUMERONFE FROM COMPCLIE WHERE CODCLIENTE = '%1'"_s.arg(codigo)),
                  u"RUA DAS FLORES|12A"_s);
        EXPECT_EQ(texto(u"SELECT ACAO FROM MOVLOG WHERE NOMETAB = 'CLIENTE' AND CHAVE = '%1'"_s.arg(codigo)),
                  u"Inclusão"_s);
        const QVariant contador =
            banco.valor(u"SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '%1'"_s.arg(prefixo));
        // For a typed code the whole table is counted, because a counter created under some other
        // prefix would be wrong as well.
        if (c.contadorDepois < 0)
            EXPECT_EQ(conta(u"SELECT COUNT(*) FROM NCLIENTE"_s), 0);
        else
            EXPECT_EQ(contador.toInt(), c.contadorDepois);
    }
}

// With the electronic invoice in use, street and number are both required: "RUA A" without a
// number stops, and so does "10" without a street. With it off, two blanks pass. The cases run as
// a consultation, so the address check is exercised without writing a customer.
TEST_F(GravacaoCliente, NotaEletronicaExigeOEnderecoDaNota)
{
    struct Caso {
        bool nfe;
        const char* endereco;
        const char* numero;
        bool passa;
    };
    for (const Caso& c : {Caso{true, "RUA A", "", false}, Caso{true, "", "10", false}, Caso{true, "RUA A", "10", true},
                          Caso{false, "", "", true}}) {
        SCOPED_TRACE(testing::Message() << c.nfe << c.endereco << c.numero);
        // The flag belongs to the field checks, not to the save object, so it is set on the shared
        // topic before gravacao() is called.
        t->campos.NFeEmUso = c.nfe;
        visao.textos[u"EnderecoNfe"_s] = QString::fromLatin1(c.endereco);
        visao.textos[u"NumeroNfe"_s] = QString::fromLatin1(c.numero);
        // The view outlives the pass, so a focus left by an earlier refusal would otherwise
        // satisfy the check below.
        visao.foco.clear();
        estado.Opcao = u"C"_s;
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados();
        auto g = gravacao();
        // The result is false whether or not the address passes, because a consultation does not
        // save. VeioDaPesquisa and the message are what tell the two outcomes apart.
        EXPECT_FALSE(g.PGravaCliente(d));
        // A consultation only marks that it came from the search list.
        EXPECT_EQ(g.VeioDaPesquisa, c.passa);
        EXPECT_EQ(dialogos.textos().isEmpty(), c.passa);
        if (!c.passa) {
            EXPECT_EQ(dialogos.textos().first(),
                      u"Para emissão de nota fiscal eletrônica, o endereço será exigido\r (aba cobrança/entrega/NFe "
                      u"=> endereço nota fiscal eletrônica)."_s);
            EXPECT_EQ(visao.aba, u"Cobrança/Entrega/NF-e"_s);
            EXPECT_EQ(visao.foco, u"EnderecoNfe"_s);
        }
    }
    // Customer 00000000 is left out of the count, so that a row with that code in the database
    // does not count as something saved here.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE <> '00000000'"_s), 0);
}

// Draws one number through TNumeracaoClientes and then includes a customer: the first takes 1 from
// the emptied counter and the register has to get 2. Separate counters would give 00000001 twice.
TEST_F(GravacaoCliente, OBalcaoEOCadastroTiramDoMesmoContador)
{
    cn->ExecutarEmTransacao([&] { TNumeracaoClientes(cn.get()).ProximoCodigo(u"00"_s); });
    estado.Opcao = u"I"_s;
    DialogosRoteirizados dialogos;
    TDadosCadClie d = dados();
    auto g = gravacao();
    // Opened by the exchanges screen: the code goes back to it and the
    // window closes.
    g.OrigemChamada = u"OS"_s;
    ASSERT_TRUE(g.PGravaCliente(d));
    // OrigemChamada works in both directions: it enters as the name of the calling screen and
    // leaves holding the new customer's code.
    EXPECT_EQ(g.OrigemChamada, u"00000002"_s);
    EXPECT_TRUE(estado.Opcao.isEmpty());
    EXPECT_THAT(porta.chamadas, ElementsAre(u"PLimpaConsultas"_s, u"Fechar"_s));
    // A called inclusion differs from an ordinary one in its ending: the code is not announced,
    // the option is emptied, and Fechar takes the place of PExecutaOpcao.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Everything one OK writes, kept whole or undone whole: a fault in any write
// after the customer's row leaves none of the rows written before it.
TEST_F(GravacaoCliente, UmaFalhaDepoisDoClienteNaoDeixaNadaDaGravacao)
{
    // Turns the integration journal on, so that its MVINTEG row is among the writes to be kept or
    // undone.
    banco.executar("UPDATE PARACAD SET USARINTEG = 'S'");
    // The supplier carries the customer's document and no customer code. A successful save has to
    // fill in CODCLIENTE, and a failed one has to leave it null.
    banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000010', 'FORNECEDOR', '11144477735')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', 'CLIENTES')");
    banco.executar("CREATE EXCEPTION E_TESTE 'gravação recusada'");
    // The write that fails: the last one (the supplier tie), the complement,
    // none.
    for (const char* gatilho : {"FORNECE BEFORE UPDATE", "COMPCLIE BEFORE INSERT", ""}) {
        // The failing cases must stay ahead of the empty one. The counter, the recorded calls and
        // the supplier's tie are not reset in this loop, so a failing case placed after the
        // successful one would find a counter row, old calls and a tied supplier.
        SCOPED_TRACE(gatilho);
        // Looks at the first character: the empty string stands for the pass without a trigger,
        // where the save must succeed.
        const bool falha = *gatilho != 0;
        if (falha)
            banco.executar(u"CREATE TRIGGER T_TESTE FOR %1 AS BEGIN EXCEPTION E_TESTE; END"_s.arg(
                QLatin1String(gatilho)));
        banco.executar("DELETE FROM CLIENTE");
        cliente("00000090");
        // The code starts blank so that the save has to draw it. After a failure it must be blank
        // again, or the screen would show a code that no customer has.
        visao.textos[u"CodCliente"_s] = QString();
        // The view holds the document with its mask, while the tables hold the digits 11144477735.
        visao.textos[u"CGCCPF"_s] = u"111.444.777-35"_s;
        // The field has the short form "10" and the table the padded '000010'.
        visao.textos[u"CodFornec"_s] = u"10"_s;
        visao.textos[u"EMail"_s] = u"ana@exemplo.com"_s;
        visao.textos[u"CtCtBred"_s] = u"110"_s;
        // One typed contact and the e-mail above should give two rows in this order, JOSE and then
        // Email Principal.
        t->contatos.SetCelula(1, TContatosCliente::ColNome, u"JOSE"_s);
        // These marks stand for answers the user gave before pressing OK. They are set in each
        // pass because a successful save clears the tie's two flags.
        t->campos.AmarracaoConfirmada = true;
        t->relacionados.AmarracaoPendente = true;
        t->relacionados.FornecedorAmarrado = u"000010"_s;
        t->campos.ClientesADesativar = QStringList{u"00000090"_s};
        estado.Opcao = u"I"_s;
        // Agreed to, the deactivation waits for OK.
        EXPECT_EQ(texto(u"SELECT ATIVO FROM CLIENTE WHERE CODCLIENTE = '00000090'"_s), u"S"_s);
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados();
        auto g = gravacao();
        EXPECT_EQ(g.PGravaCliente(d), !falha);
        // Each of these tables gets one row for the customer or none, so a single number serves
        // all the counts below.
        const int linhas = falha ? 0 : 1;
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000001'"_s), linhas);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPCLIE WHERE CODCLIENTE = '00000001'"_s), linhas);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPCLIENTE WHERE CODCLIENTE = '00000001' AND CODEMPRESA = '01' "
                        u"AND CONTAREDU = 110"_s),
                  linhas);
        EXPECT_EQ(texto(u"SELECT LIST(CONTATO, '|') FROM (SELECT CONTATO FROM CLIENTECONTATOS WHERE CODCLIENTE = "
                        u"'00000001' ORDER BY CODCLIENTECONTATOS)"_s),
                  falha ? QString() : u"JOSE|Email Principal"_s);
        // The counter is undone with the rest, so a failed inclusion does not use up a number: the
        // failing passes leave no row and the last one still gets 00000001.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM NCLIENTE"_s), linhas);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG WHERE NOMETAB = 'CLIENTE'"_s), linhas);
        // CAMPO1 has to begin with the code inside double quotes; the rest of its content is not
        // checked.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MVINTEG WHERE TABELA = 'CLIENTE' AND CHAVE = '00000001' "
                        u"AND ACAO = 'I' AND ALIAS = 'DBMOVANTA' AND CAMPO1 STARTING WITH '\"00000001\"'"_s),
                  linhas);
        EXPECT_EQ(texto(u"SELECT COALESCE(CODCLIENTE, '') FROM FORNECE"_s), falha ? QString() : u"00000001"_s);
        // The other customer's deactivation belongs to the same transaction: it stays 'S' when the
        // inclusion fails and becomes 'N' along with the new customer.
        EXPECT_EQ(texto(u"SELECT ATIVO FROM CLIENTE WHERE CODCLIENTE = '00000090'"_s), falha ? u"S"_s : u"N"_s);
        if (falha) {
            // A fatal check, because first() on an empty list is not allowed.
            ASSERT_EQ(dialogos.textos().size(), 1);
            EXPECT_TRUE(dialogos.textos().first().startsWith(u"Ocorreu um erro durante a inclusão do cliente:\r"_s));
            EXPECT_TRUE(visao.textos[u"CodCliente"_s].isEmpty());
            EXPECT_THAT(porta.chamadas, IsEmpty());
        }
        // The trigger goes before the next pass, which creates one under the same name on another
        // table.
        if (falha)
            banco.executar("DROP TRIGGER T_TESTE");
        // The journals are emptied because the MOVLOG count looks only at the table name and would
        // add up rows from several passes.
        banco.executar("DELETE FROM MOVLOG");
        banco.executar("DELETE FROM MVINTEG");
        banco.executar("DELETE FROM CLIENTECONTATOS");
    }
}

// The save replaces the customer's accounts per branch. If the list was opened, its rows decide;
// if not, the accounting account goes to the logged branch, 01.
TEST_F(GravacaoCliente, ContasPorFilialDaListaOuDaContaContabil)
{
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('02', 'FILIAL NORTE')");
    banco.executar("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA) VALUES ('03', 'LOJA')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', 'CLIENTES')");
    banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (120, '1.2.0', 'CLIENTES NORTE')");
    struct Caso {
        const char* nome;
        QStringList lista;  // the account typed on each branch row, when the list was opened
        const char* contaContabil;
        const char* gravadas;
    };
    // From the list, the rows for 01, 02 and 03 hold 110, blank and 120, which gives 01:110 and
    // 03:120. Without the list, account 120 gives 01:120. With neither, nothing is left.
    const Caso casos[] = {
        {"da lista", {u"110"_s, u""_s, u"120"_s}, "110", "01:110|03:120"},
        {"so a conta contabil", {}, "120", "01:120"},
        {"nenhuma", {}, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM COMPCLIENTE");
        // An account of branch 02 that none of the three cases keeps, so each pass also proves
        // that old rows are removed.
        banco.executar("INSERT INTO COMPCLIENTE (CODEMPRESA, CODCLIENTE, CONTAREDU) VALUES ('02', '00000001', 120)");
        cliente("00000001");
        // New topics for each pass: a list opened in an earlier case would otherwise still count
        // as opened in this one.
        t = std::make_unique<Topicos>(visao, estado, portaChecagens, cn.get());
        if (!c.lista.isEmpty()) {
            // The script lives only in this block, so it is gone before the save gets its own.
            DialogosRoteirizados lista;
            t->contas.btListarContasClick(u"A"_s, u"01"_s, QString(), QString());
            // The row is the branch's position in the list and column 1 is the account.
            for (int i = 0; i < c.lista.size(); ++i)
                t->contas.GridContasSetEditText(i, 1, c.lista[i]);
        }
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"CtCtBred"_s] = QString::fromLatin1(c.contaContabil);
        estado.Opcao = u"A"_s;
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados();
        ASSERT_TRUE(gravacao().PGravaCliente(d));
        EXPECT_EQ(texto(u"SELECT LIST(C, '|') FROM (SELECT CODEMPRESA || ':' || CONTAREDU AS C FROM COMPCLIENTE "
                        u"WHERE CODCLIENTE = '00000001' ORDER BY CODEMPRESA)"_s),
                  QString::fromLatin1(c.gravadas));
    }
}

// The tie is stored on the supplier's side, in FORNECE.CODCLIENTE. A confirmed tie writes the
// customer's code there, an existing one survives a save that confirms nothing, and a blank
// supplier field removes it.
TEST_F(GravacaoCliente, AmarracaoDoFornecedorDoMesmoDocumento)
{
    struct Caso {
        const char* nome;
        bool confirmada;
        const char* codFornec;      // the supplier field
        const char* amarradoAntes;  // FORNECE.CODCLIENTE of supplier 000010 (same CPF)
        const char* amarradoDepois;
    };
    const Caso casos[] = {
        {"amarracao confirmada", true, "10", "", "00000001"},
        {"ja amarrado ao cliente", false, "10", "00000001", "00000001"},
        {"campo vazio desamarra", false, "", "00000001", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM FORNECE");
        cliente("00000001");
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF, CODCLIENTE) VALUES ('000010', 'FORNECEDOR', "
                       u"'11144477735', '%1')"_s.arg(QLatin1String(c.amarradoAntes)));
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"CGCCPF"_s] = u"111.444.777-35"_s;
        visao.textos[u"CodFornec"_s] = QString::fromLatin1(c.codFornec);
        t->campos.AmarracaoConfirmada = c.confirmada;
        // As the supplier field's exit leaves it.
        t->relacionados.AmarracaoPendente = true;
        // Follows the field: "10" corresponds to the stored 000010, and a blank field leaves no
        // supplier.
        t->relacionados.FornecedorAmarrado = *c.codFornec ? u"000010"_s : QString();
        estado.Opcao = u"A"_s;
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados();
        ASSERT_TRUE(gravacao().PGravaCliente(d));
        // COALESCE makes a null code and an empty one equal, so either counts as untied.
        EXPECT_EQ(texto(u"SELECT COALESCE(CODCLIENTE, '') FROM FORNECE"_s), QString::fromLatin1(c.amarradoDepois));
        // Both flags are spent by the save, so a later OK does not repeat this tie.
        EXPECT_FALSE(t->campos.AmarracaoConfirmada);
        EXPECT_FALSE(t->relacionados.AmarracaoPendente);
    }
}

// Each audited change of limit, blocking or activity gets a MOVLOG row of its own. An alteration
// without such a change still gets one row, with no remark.
TEST_F(GravacaoCliente, AlteracaoEscreveUmaLinhaDeAuditoriaPorMudanca)
{
    struct Caso {
        const char* nome;
        double limite;
        const char* textoLimite;
        const char* ativo;
        const char* bloqueado;
        const char* bloqueadoAntes;
        QStringList observacoes;
    };
    // Raising the limit and blocking together gives two remarks; the old limit appears as 1500 and
    // the new one as 2.000,00. A limit of 1500.004 is within half a cent of 1500 and counts as
    // unchanged. Blocking is compared with the stored value, so S to N gives Desbloqueado.
    const Caso casos[] = {
        {"limite e bloqueio", 2000, "2.000,00", "S", "S", "N",
         {u"Limite de credito alterado: 1500 -> 2.000,00"_s, u"Bloqueado cliente 00000001"_s}},
        {"so o nome", 1500, "1.500,00", "S", "N", "N", {QString()}},
        {"menos de meio centavo", 1500.004, "1.500,00", "S", "N", "N", {QString()}},
        {"desativado", 1500, "1.500,00", "N", "N", "N", {u"Desativado cliente 00000001"_s}},
        {"desbloqueado", 1500, "1.500,00", "S", "N", "S", {u"Desbloqueado cliente 00000001"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM MOVLOG");
        cliente("00000001");
        banco.executar(u"UPDATE CLIENTE SET CLIBLOQUEADO = '%1'"_s.arg(QLatin1String(c.bloqueadoAntes)));
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        // The limit is supplied twice, as the screen's text here and as a number in the data
        // below, so a new case has to keep the two in step.
        visao.textos[u"LimiteCredito"_s] = QString::fromLatin1(c.textoLimite);
        estado.Opcao = u"A"_s;
        // With a customer selected, the alteration ends in PVoltaStatus; the e-mail test leaves
        // this off and gets PExecutaOpcao instead.
        t->campos.ClienteSelecionado = true;
        porta.chamadas.clear();
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados("ANA MARIA");
        d.Cliente[u"LIMITECREDITO"_s] = c.limite;
        d.Cliente[u"ATIVO"_s] = QString::fromLatin1(c.ativo);
        d.Cliente[u"CLIBLOQUEADO"_s] = QString::fromLatin1(c.bloqueado);
        auto g = gravacao();
        ASSERT_TRUE(g.PGravaCliente(d));
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        EXPECT_THAT(porta.chamadas, ElementsAre(u"PVoltaStatus"_s));
        EXPECT_EQ(texto(u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = '00000001'"_s), u"ANA MARIA"_s);
        // LIST skips nulls, so the remark is turned into an empty text first. The rows are read by
        // their database key, as the remarks are expected in the order written.
        EXPECT_EQ(texto(u"SELECT LIST(O, '|') FROM (SELECT COALESCE(OBSERVACAO, '') AS O FROM MOVLOG WHERE "
                        u"NOMETAB = 'CLIENTE' AND ACAO = 'Alteração' ORDER BY RDB$DB_KEY)"_s),
                  c.observacoes.join(u'|'));
        // The count is needed besides the text: one row with an empty remark and no row at all
        // both join to an empty string.
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG"_s), c.observacoes.size());
    }
}

TEST_F(GravacaoCliente, CommitRecusadoDizQueFoiAoConfirmarENadaFica)
{
    // The database refuses to commit while a customer bears that name.
    banco.executar("CREATE EXCEPTION E_COMMIT_RECUSADO 'commit recusado pelo banco'");
    // The trigger runs at each commit in this database, but raises only if the committing
    // transaction can see that name. The fixture's own statements therefore commit normally, and
    // the alteration fails after its writes have succeeded.
    banco.executar("CREATE TRIGGER T_COMMIT_RECUSADO ON TRANSACTION COMMIT AS BEGIN "
                   "IF (EXISTS(SELECT 1 FROM CLIENTE WHERE NOME = 'RECUSA O COMMIT')) THEN "
                   "EXCEPTION E_COMMIT_RECUSADO; END");
    // An attachment reads the database's triggers when it opens.
    cn->Close();
    // The same connection object is reopened, so the pointer held by the topics remains good.
    cn->Open();
    cliente("00000001");
    visao.textos[u"CodCliente"_s] = u"00000001"_s;
    estado.Opcao = u"A"_s;
    t->campos.ClienteSelecionado = true;
    DialogosRoteirizados dialogos;
    TDadosCadClie d = dados("RECUSA O COMMIT");
    auto g = gravacao();
    EXPECT_FALSE(g.PGravaCliente(d));
    ASSERT_EQ(dialogos.textos().size(), 1);
    // The message has two levels, divided by \r: first the operation that failed, then the fact
    // that it failed while confirming the transaction.
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        u"Ocorreu um erro durante a alteração do cliente:\rOcorreu um erro ao tentar confirmar a transação:\r"_s))
        << dialogos.textos().first().toStdString();
    // The name that cliente() stored is back, and the journal row written with the change is gone
    // too.
    EXPECT_EQ(texto(u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = '00000001'"_s), u"CLIENTE 00000001"_s);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM MOVLOG"_s), 0);
}

// The registration sheet is a second copy of the customer's data. If it differs, the user chooses
// whether it follows; a Yes updates the shared fields and leaves the sheet's other ones alone.
TEST_F(GravacaoCliente, AlteracaoPerguntaPelaFichaCadastralQueDifereEAGravaComOCliente)
{
    // The same person as in the sheet, written the screen's way: 10/05/1980 against 1980-05-10, a
    // masked document against digits, and 11 with 999990000 against 11999990000. The first case
    // asks nothing, so these differences of form must not count as differences.
    const QHash<QString, QString> tela = {
        {u"CodCliente"_s, u"00000001"_s}, {u"Nome"_s, u"ANA MARIA"_s},      {u"Dt_Nascimento"_s, u"10/05/1980"_s},
        {u"CGCCPF"_s, u"111.444.777-35"_s}, {u"Endereco"_s, u"RUA A"_s},    {u"edtNumero"_s, u"12"_s},
        {u"Bairro"_s, u"CENTRO"_s},        {u"Estado"_s, u"SP"_s},          {u"CodCidade"_s, u"50308"_s},
        {u"Cep"_s, u"01310100"_s},         {u"Fone"_s, u"(11)3000-1234"_s}, {u"PrefixCelular"_s, u"11"_s},
        {u"Celular"_s, u"999990000"_s},    {u"EMail"_s, u"ana@exemplo.com"_s},
    };
    struct Caso {
        const char* nome;
        const char* nomeNaFicha;
        QList<bool> respostas;
        int perguntas;
        const char* nomeDepois;
    };
    const Caso casos[] = {
        {"igual: nada se pergunta", "ANA MARIA", {}, 0, "ANA MARIA"},
        {"diferente, Sim: a ficha segue o cadastro", "ANA", {true}, 1, "ANA MARIA"},
        {"diferente, Não: a ficha fica", "ANA", {false}, 1, "ANA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM FICHACADASTRAL");
        cliente("00000001");
        banco.executar(u"INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, DATANASCIMENTOCLI, CGCCPFCLI, "
                       u"ENDERECORESCLI, NUMERORESCLI, BAIRRORESCLI, UFRESCLI, CODCIDADERESCLI, CEPRESCLI, "
                       u"TELEFONECLI, CELULARCLI, EMAILCLI, RGCLI) VALUES ('00000001', 1, '%1', '1980-05-10', "
                       u"'11144477735', 'RUA A', '12', 'CENTRO', 'SP', '50308', '01310100', '(11)3000-1234', "
                       u"'11999990000', 'ana@exemplo.com', 'MG123')"_s.arg(QLatin1String(c.nomeNaFicha)));
        for (auto i = tela.cbegin(); i != tela.cend(); ++i)
            visao.textos[i.key()] = i.value();
        estado.Opcao = u"A"_s;
        t->campos.ClienteSelecionado = true;
        DialogosRoteirizados dialogos;
        // One answer is queued for each expected question; the case without differences queues
        // none.
        for (bool r : c.respostas)
            dialogos.responder(r);
        TDadosCadClie d = dados("ANA MARIA");
        auto g = gravacao();
        ASSERT_TRUE(g.PGravaCliente(d));
        EXPECT_EQ(dialogos.textos().count(u"Há diferenças entre a ficha cadastral e o cadastro do cliente.\r"
                                          u"Deseja atualizar a ficha cadastral?"_s),
                  c.perguntas);
        EXPECT_EQ(texto(u"SELECT NOMECLI FROM FICHACADASTRAL"_s), QString::fromLatin1(c.nomeDepois));
        // What the register does not keep stays as the sheet had it.
        EXPECT_EQ(texto(u"SELECT RGCLI FROM FICHACADASTRAL"_s), u"MG123"_s);
        // A Yes writes the phone as digits, 1130001234, while otherwise the sheet keeps
        // (11)3000-1234. value(0) gives false for an empty list, so the case without a question
        // expects the old form.
        EXPECT_EQ(texto(u"SELECT TELEFONECLI FROM FICHACADASTRAL"_s),
                  c.respostas.value(0) ? u"113000-1234"_s.remove(u'-') : u"(11)3000-1234"_s);
    }
}

// The e-mail field becomes an Email Principal contact if it differs from what was read or if there
// were no contacts. It is added next to the existing contact, not written over it, and a blank
// field adds nothing.
TEST_F(GravacaoCliente, AlteracaoGravaOEmailPrincipalQuandoMudouOuSemContatos)
{
    struct Caso {
        const char* nome;
        const char* contatoLido;  // the contact the screen showed (none when null)
        const char* email;
        const char* contatos;  // after the save
    };
    const Caso casos[] = {
        {"sem contatos", nullptr, " ana@exemplo.com ", "Email Principal ana@exemplo.com"},
        {"e-mail igual ao lido", "JOSE", "jose@exemplo.com", "JOSE jose@exemplo.com"},
        {"e-mail mudou", "JOSE", "ana@exemplo.com", "JOSE jose@exemplo.com|Email Principal ana@exemplo.com"},
        {"e-mail vazio", nullptr, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("DELETE FROM CLIENTECONTATOS");
        cliente("00000001");
        if (c.contatoLido)
            banco.executar(u"INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO, EMAIL) VALUES ('00000001', '%1', "
                           u"'jose@exemplo.com')"_s.arg(QLatin1String(c.contatoLido)));
        t->contatos.SetOpcao(u"A"_s);
        // Read after the row is inserted, because the contacts and e-mail loaded here are what the
        // save compares the field with.
        t->contatos.PMostraDadosContatos(u"00000001"_s);
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"EMail"_s] = QString::fromLatin1(c.email);
        estado.Opcao = u"A"_s;
        t->campos.ClienteSelecionado = false;
        porta.chamadas.clear();
        DialogosRoteirizados dialogos;
        TDadosCadClie d = dados();
        ASSERT_TRUE(gravacao().PGravaCliente(d));
        EXPECT_EQ(texto(u"SELECT LIST(C, '|') FROM (SELECT CONTATO || ' ' || EMAIL AS C FROM CLIENTECONTATOS "
                        u"WHERE CODCLIENTE = '00000001' ORDER BY CODCLIENTECONTATOS)"_s),
                  QString::fromLatin1(c.contatos));
        EXPECT_THAT(porta.chamadas, ElementsAre(u"PExecutaOpcao"_s));
    }
}

// Calls the address step directly, without saving. A Yes empties that address's fields, and a No
// leaves them as typed.
TEST_F(GravacaoCliente, EnderecoPrincipalAlteradoPerguntaPelosOutros)
{
    const QString cobranca = u"Deseja que o endereço de cobrança seja o mesmo do endereço principal?"_s;
    const QString entrega = u"Deseja que o endereço de entrega seja o mesmo do endereço principal?"_s;
    struct Caso {
        const char* nome;
        const char* opcao;
        const char* rua;          // the main street typed (stored: "RUA A")
        const char* ruaCobranca;  // the billing street (the other six fields as the main ones)
        const char* unico;
        QList<bool> respostas;
        QStringList perguntas;
        bool cobrancaVazia, entregaVazia, nfeVazia;
    };
    // The stored street is RUA A, so typing RUA A asks nothing, and neither does an inclusion.
    // With RUA B typed, billing at RUA B already matches and only delivery is asked about. With
    // billing at RUA C both are asked: Yes empties billing, No keeps delivery. The single-address
    // mark empties all three without a question, including the invoice address, which the
    // questions leave alone.
    const Caso casos[] = {
        {"principal igual ao gravado", "A", "RUA A", "RUA C", "N", {}, {}, false, false, false},
        {"so na alteracao", "I", "RUA B", "RUA C", "N", {}, {}, false, false, false},
        {"cobranca igual a principal nao pergunta", "A", "RUA B", "RUA B", "N", {true}, {entrega}, false, true,
         false},
        {"sim e nao", "A", "RUA B", "RUA C", "N", {true, false}, {cobranca, entrega}, true, false, false},
        {"endereco unico sem perguntar", "A", "RUA B", "RUA C", "S", {}, {}, true, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CLIENTE");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ENDERECO, NUMERO, BAIRRO, CODCIDADE, ESTADO, CEP) "
                       "VALUES ('00000001', 'ANA', 'RUA A', '10', 'CENTRO', '00001', 'MG', '30100000')");
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        // Fills one address by position: street, number, complement, district, city, state and
        // postal code. The field names differ between the four addresses, so each list must keep
        // this order and have at most seven names. The stored row has no complement, and the blank
        // one here must count as equal to it.
        const auto endereco = [&](const QStringList& Campos, const char* Rua) {
            const QStringList valores{QString::fromLatin1(Rua), u"10"_s, u""_s, u"CENTRO"_s, u"00001"_s, u"MG"_s,
                                      u"30100000"_s};
            for (int i = 0; i < Campos.size(); ++i)
                visao.textos[Campos[i]] = valores[i];
        };
        endereco({u"Endereco"_s, u"edtNumero"_s, u"edtComplemento"_s, u"Bairro"_s, u"CodCidade"_s, u"Estado"_s,
                  u"Cep"_s},
                 c.rua);
        endereco({u"EnderecoCob"_s, u"edtNumeroCob"_s, u"edtComplementoCob"_s, u"BairroCob"_s, u"CodCidadeCob"_s,
                  u"EstadoCob"_s, u"CepCob"_s},
                 c.ruaCobranca);
        endereco({u"EnderecoEnt"_s, u"edtNumeroEnt"_s, u"edtComplementoEnt"_s, u"BairroEnt"_s, u"CodCidadeEnt"_s,
                  u"EstadoEnt"_s, u"CepEnt"_s},
                 "RUA A");
        endereco({u"EnderecoNfe"_s, u"NumeroNfe"_s, u"ComplementoNfe"_s, u"edtBairroNfe"_s, u"edtCodCidadeNfe"_s,
                  u"edtEstadoNfe"_s, u"edtCepNfe"_s},
                 "RUA A");
        visao.textos[u"chkEnderecoUnico"_s] = QString::fromLatin1(c.unico);
        estado.Opcao = QString::fromLatin1(c.opcao);
        DialogosRoteirizados dialogos;
        for (bool r : c.respostas)
            dialogos.responder(r);
        gravacao().PConfirmaEnderecos();
        EXPECT_EQ(dialogos.textos(), c.perguntas);
        // An address counts as emptied when its first and last fields are both blank. An expected
        // false therefore means that at least one of them kept its value.
        EXPECT_EQ(visao.textos[u"EnderecoCob"_s].isEmpty() && visao.textos[u"CepCob"_s].isEmpty(), c.cobrancaVazia);
        EXPECT_EQ(visao.textos[u"EnderecoEnt"_s].isEmpty() && visao.textos[u"CepEnt"_s].isEmpty(), c.entregaVazia);
        EXPECT_EQ(visao.textos[u"EnderecoNfe"_s].isEmpty() && visao.textos[u"edtCepNfe"_s].isEmpty(), c.nfeVazia);
    }
}

// Ties and movements decide the outcome: a tied supplier forbids the deletion, a movement turns it
// into an offer to deactivate, and otherwise a confirmation deletes the customer with its
// satellites.
TEST_F(GravacaoCliente, ExclusaoRecusadaOferecidaComoDesativacaoOuFeita)
{
    struct Caso {
        const char* nome;
        const char* preparo;  // statements, ";"-separated
        bool pergunta;
        bool resposta;
        QStringList mensagens;
        int restam;  // CLIENTE rows left
        const char* ativo;
        const char* acaoLog;  // MOVLOG's action, empty for none
    };
    const QString desativa = u"Cliente possui movimentos, não podendo assim ser excluído.\rDeseja colocá-lo em "
                             u"situação 'desativado'?"_s;
    const QString confirma = u"Confirma exclusão deste cliente?"_s;
    // An order marked X does not count as a movement, so the customer can be deleted, while the
    // same order marked N brings the offer. Accepting it leaves ATIVO at N with a Desativou entry;
    // refusing it leaves S and no entry.
    const Caso casos[] = {
        {"so um pedido cancelado",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, FATURADO) VALUES ('01', 'P', "
         "'000001', 0, '00000001', 'X')",
         true, true, {confirma}, 0, "", "Exclusão"},
        {"fornecedor amarrado",
         "INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('000010', 'FORNECEDOR', '00000001')", false,
         false,
         {u"Existe um ou mais fornecedor(es) associado(s) a este cliente.\rA exclusão não será permitida."_s}, 1, "S",
         ""},
        {"pedido em aberto",
         "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODCLIENTE, FATURADO) VALUES ('01', 'P', "
         "'000001', 0, '00000001', 'N')",
         true, true, {desativa}, 1, "N", "Desativou"},
        {"nota de saida recusando a desativacao", "INSERT INTO NFSAIDC (CODEMPRESA, CODPEDIDO, CODCLIENTE) VALUES "
                                                  "('01', '000001', '00000001')",
         true, false, {desativa}, 1, "S", ""},
        {"movimento a receber", "INSERT INTO MOVIREC (CODEMPRESA, CODCLIENTE) VALUES ('01', '00000001')", true, true,
         {desativa}, 1, "N", "Desativou"},
        {"credito",
         "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, TIPODOCUMENTOBAIXA, "
         "DOCUMENTOBAIXA, CODEMPRESAORIGEM) VALUES ('01', 'NF', '1', '00000001', 'C', '', '', '01')",
         true, true, {desativa}, 1, "N", "Desativou"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // This t is a table name and hides the fixture's t only inside this loop; the t-> further
        // down is the topics again.
        for (const char* t : {"PEDIDOC", "NFSAIDC", "MOVIREC", "CREDITOS", "FORNECE", "CLIENTE", "MOVLOG",
                              "CLIENTECONTATOS", "COMPCLIE"})
            banco.executar(u"DELETE FROM "_s + QLatin1String(t));
        cliente("00000001");
        // One complement and one contact, so the checks can see whether the satellites go or stay
        // with the customer.
        banco.executar("INSERT INTO COMPCLIE (CODCLIENTE, ENDERECONFE) VALUES ('00000001', 'RUA')");
        banco.executar("INSERT INTO CLIENTECONTATOS (CODCLIENTE, CONTATO) VALUES ('00000001', 'JOSE')");
        for (const QString& s : QString::fromLatin1(c.preparo).split(u';'))
            banco.executar(s);
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        estado.Opcao = u"E"_s;
        t->campos.ClienteSelecionado = true;
        porta.chamadas.clear();
        DialogosRoteirizados dialogos;
        // The supplier case only warns, so no answer is queued for it.
        if (c.pergunta)
            dialogos.responder(c.resposta);
        auto g = gravacao();
        g.PExclui(false);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTE"_s), c.restam);
        EXPECT_EQ(texto(u"SELECT ATIVO FROM CLIENTE"_s), QString::fromLatin1(c.ativo));
        // The remark is expected empty, so an entry reads "Desativou|". The action is taken as
        // UTF-8 because "Exclusão" has an accent, which fromLatin1 would garble.
        EXPECT_EQ(texto(u"SELECT LIST(ACAO || '|' || COALESCE(OBSERVACAO, '')) FROM MOVLOG"_s),
                  *c.acaoLog ? QString::fromUtf8(c.acaoLog) + u'|' : QString());
        // The customer has one row in each satellite table, so the number of customers left is
        // also the number expected there.
        const int satelites = c.restam;
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CLIENTECONTATOS"_s), satelites);
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM COMPCLIE"_s), satelites);
        // The screen goes back to its resting state after a deletion, a deactivation or a refused
        // offer, but not when the supplier tie stops the operation.
        EXPECT_THAT(porta.chamadas,
                    std::string_view(c.nome) == "fornecedor amarrado" ? QStringList{} : QStringList{u"PVoltaStatus"_s});
    }
}

}  // namespace teste_registers_customers_gravacao_cliente_test
