// The customer register's related registers and its supplier tie without
// the window, on a real database: a code typed shows its description and is
// padded when left with Enter, a row chosen fills the code, F2 and "+" open
// the registers, and the tie with the supplier waits for the save, where
// both sides are written in step.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/customers/amarracao_fornecedor_cliente.h"
#include "registers/customers/checagens_relacionados_cliente.h"
#include "registers/customers/estado_cad_clie.h"
#include "registers/customers/pesquisa_clientes.h"
#include "registers/customers/porta_cad_clie.h"
#include "registers/customers/relacionados_cliente.h"
#include "registers/customers/visao_cad_clie_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_relacionados_cliente_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;
using M = TMembroRelacionado;

namespace {

// These are Windows virtual-key codes, the form in which UltimaTecla and CodigoKeyDown take a key.
// Qt::Key numbers the same keys differently, so the two sets must not be mixed.
constexpr int kEnter = 13;
constexpr int kTab = 9;
constexpr int kEsc = 27;
constexpr int kF2 = 113;

class PortaCadClieFalsa : public IPortaCadClie {
public:
    void PMostraDados(const QString&) override {}
    void PTestaPermissao() override {}
    void PCamposEnabled() override {}
    void PCamposNaoEnabled() override {}
    void PExclui() override {}
    void PExecutaOpcao() override {}
    void Voltacons() override {}
    void AbrirPesquisa(const QString&, const QString&) override {}
    QString FVerificaCPFCNPJFornecedor(const QString&) override { return {}; }
    void CodFornecExit() override {}
    void DefinirMascaraDocumento(bool) override {}
    bool FVerificaCidadeSemCodMunicipio(const QString&, int) override { return false; }
    bool PesquisarFornecedor(QString&, QString&) override { return false; }
    bool ConfirmarListaClientes(const QString&, const QList<QPair<QString, QString>>&) override { return false; }
};

// The form's side of the related registers, recorded in order.
class PortaFalsa : public IPortaRelacionadosCliente {
public:
    // Keeps the last text for each panel. A panel erased with an empty text still has its key in
    // the hash, while a panel never written has none; the hint test relies on that difference.
    void DefinirPainelStatus(int Painel, const QString& Texto) override { paineis[Painel] = Texto; }
    // Each call is stored as a verb, a space and its argument, for example "lista MostraStatus".
    // Tests compare the whole list, so an extra, repeated or reordered call fails them.
    void AbrirLista(const QString& Lista) override { chamadas << u"lista "_s + Lista; }
    void SelecionarPrimeiraLinha(const QString& Lista) override { chamadas << u"primeira "_s + Lista; }
    void FocarProximoControle() override { chamadas << u"proximo"_s; }
    void AbrirTelaMenu(const QString& NomeItem) override { chamadas << u"menu "_s + NomeItem; }
    void AbrirTelaForm(const QString& NomeForm) override { chamadas << u"form "_s + NomeForm; }
    void ConfigurarPesquisa(const QString& Tabela) override { chamadas << u"configurar "_s + Tabela; }

    QHash<int, QString> paineis;
    QStringList chamadas;
};

// Joins the real checks and related registers to a fake view and fake ports over a seeded
// database. Tests play the form: they set the view's texts, the option and the last key, then call
// the event methods in the order the form would.
class RelacionadosCliente : public TesteComConexao {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the inserts and constructors below use banco and cn.
        // The parameters are a singleton that outlives a test, so it is dropped here and again in
        // TearDown to keep one test's values out of the next.
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        // Codes are seeded at full width, from three characters (007) to six (000015), so that
        // short input has to be padded to match. Seller 0004 and term 005 are inactive beside
        // active ones, which lets the tests tell "missing" from "deactivated". Tests compare some
        // lists whole, so a row added here can change their expected results.
        for (const char* sql : {
                 "INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('007', 'BOM')",
                 "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('003', 'VAREJO')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0002', 'JOAO', 'S')",
                 "INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO) VALUES ('0004', 'PEDRO', 'N')",
                 "INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES ('0009', 'RAPIDO')",
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('005', 'VELHO', 'S')",
                 "INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, DESATIVADO) VALUES ('006', 'A VISTA', 'N')",
                 "INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO) VALUES (110, '1.1.0', 'CLIENTES')",
                 "INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00012', 'CENTRO')",
                 "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('0003', 'ATACADO', 1)",
                 "INSERT INTO OPERADORASCEL (CODOPCEL, NOME, EXTENSAOENDERECO, PREFIXO) "
                 "VALUES ('001', 'OPERA', '', '')",
                 "INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000015', 'FORNECEDOR A', '11144477735')",
             })
            banco.executar(QString::fromLatin1(sql));
        // The view holds the number with its mask while FORNECE stores digits only. Both are
        // 11144477735, so supplier 000015 has the customer's own number, which is what leads to
        // the question about the tie.
        visao.textos[u"CGCCPF"_s] = u"111.444.777-35"_s;
        // The checks must exist before the next statement dereferences them. They receive
        // amarracaoConfirmada itself, and an answer given during a supplier's exit shows up in
        // that variable.
        checagens = std::make_unique<TChecagensRelacionadosCliente>(visao, estado, portaCadClie, cn.get(),
                                                                    amarracaoConfirmada);
        relacionados = std::make_unique<TRelacionadosCliente>(visao, estado, porta, *checagens, cn.get());
    }
    void TearDown() override
    {
        TParametrosBO::destruirInstancia();
        TesteComConexao::TearDown();
    }

    // Declaration order matters: members are destroyed in reverse, so relacionados goes before
    // checagens, and both go before the view, state, ports and flag they were built with.
    VisaoCadClieFalsa visao;
    TEstadoCadClie estado;
    PortaCadClieFalsa portaCadClie;
    PortaFalsa porta;
    // One flag shared by the checks, which set it from the user's answer, and by the tie object of
    // the derived fixture, which reads it at the save. Replacing it with separate copies would
    // break that link.
    bool amarracaoConfirmada = false;
    std::unique_ptr<TChecagensRelacionadosCliente> checagens;
    std::unique_ptr<TRelacionadosCliente> relacionados;
};

// Runs one typed code per case through change, exit and change again, then checks the field, the
// description, the return value and the messages.
TEST_F(RelacionadosCliente, CodigoDigitadoMostraADescricaoEESeCompletaComZerosAoSairComEnter)
{
    struct Caso {
        M membro;
        // "I" is inclusion and "A" alteration; "C" stands for a state outside both, where the
        // deactivated term is let through.
        const char* opcao;
        const char* digitado;
        // The expected return of CodigoExit. When it is false, the code and the description are
        // both expected to end up empty.
        bool aceito;
        const char* codigo;     // after the exit
        const char* descricao;  // the drop-down (the supplier's name field)
        // Null means that no message is expected; for an accepted supplier the dialog texts are
        // not compared at all.
        const char* mensagem;
    };
    // The padding width depends on the member: "7" becomes "007" for Status, "2" becomes "0002"
    // for Vendedor, "12" becomes "00012" for Rota and "15" becomes "000015" for Fornecedor.
    // ContaContabil is not padded, so "110" stays as typed, and "11A" is refused.
    const Caso casos[] = {
        {M::Status, "I", "7", true, "007", "BOM", nullptr},
        {M::Status, "I", "8", false, "", "", "Status inválido."},
        {M::Segmento, "A", "3", true, "003", "VAREJO", nullptr},
        {M::Vendedor, "I", "2", true, "0002", "JOAO", nullptr},
        {M::Vendedor, "I", "4", false, "", "", "Vendedor inválido."},
        {M::Transportadora, "I", "9", true, "0009", "RAPIDO", nullptr},
        {M::Prazo, "I", "6", true, "006", "A VISTA", nullptr},
        {M::Prazo, "I", "5", false, "", "", "Código do prazo não cadastrado ou desativado."},
        {M::Prazo, "A", "5", false, "", "", "Código do prazo não cadastrado ou desativado."},
        // Out of inclusion and alteration a deactivated term passes; its
        // drop-down lists the active terms only.
        {M::Prazo, "C", "5", true, "005", "", nullptr},
        {M::ContaContabil, "I", "110", true, "110", "CLIENTES", nullptr},
        {M::ContaContabil, "I", "11A", false, "", "", "Conta contábil inválida."},
        {M::Rota, "I", "12", true, "00012", "CENTRO", nullptr},
        {M::TipoVenda, "I", "3", true, "0003", "ATACADO", nullptr},
        {M::OperadoraCelular, "I", "1", true, "001", "OPERA", nullptr},
        {M::Fornecedor, "I", "15", true, "000015", "FORNECEDOR A", nullptr},
        {M::Fornecedor, "I", "16", false, "", "", "Fornecedor inválido."},
    };
    // Descriptions are looked up in lists held in memory, so the lists must be loaded before the
    // first CodigoChange.
    relacionados->AbrirListas();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.digitado) + " " + TRelacionadosCliente::CampoCodigo(c.membro).toStdString());
        // A new script for each case keeps the messages of one case out of the next one's
        // comparison.
        DialogosRoteirizados dialogos;
        if (c.membro == M::Fornecedor && c.aceito)
            dialogos.responder(false);  // the tie with the supplier of the same number
        const QString campo = TRelacionadosCliente::CampoCodigo(c.membro);
        // The supplier has no drop-down list; its name goes to the field MostraFornecedor instead.
        const QString mostra =
            c.membro == M::Fornecedor ? u"MostraFornecedor"_s : TRelacionadosCliente::CampoLista(c.membro);
        // Consecutive cases share a field. Without this, the "BOM" left by Status "7" would still
        // be there when "8" is tried, and the check could not tell a fresh result from an old one.
        visao.textos[mostra].clear();
        estado.Opcao = QString::fromLatin1(c.opcao);
        // The exit checks and pads a code only when the last key was Enter, so this must be set
        // before CodigoExit.
        estado.UltimaTecla = kEnter;
        visao.textos[campo] = QString::fromLatin1(c.digitado);
        relacionados->CodigoChange(c.membro);
        EXPECT_EQ(relacionados->CodigoExit(c.membro), c.aceito);
        // The view is not connected to relacionados, so the test raises the change event itself
        // once the exit has rewritten the field. For "7", the first change sees the short code and
        // this one sees "007", which matches the row of the list.
        relacionados->CodigoChange(c.membro);
        EXPECT_EQ(visao.textos.value(campo), QString::fromUtf8(c.codigo));
        EXPECT_EQ(visao.textos.value(mostra), QString::fromUtf8(c.descricao));
        if (c.mensagem) {
            // The messages contain accented letters, so they are read as UTF-8; fromLatin1 would
            // turn each accented letter into two wrong characters.
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        } else if (c.membro != M::Fornecedor) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

// Code 8 is not registered, yet leaving with Tab returns true, shows no message and leaves "8"
// unpadded. The check and the padding both belong to Enter.
TEST_F(RelacionadosCliente, CodigoDeixadoSemEnterNaoEChecado)
{
    DialogosRoteirizados dialogos;
    estado.Opcao = u"I"_s;
    estado.UltimaTecla = kTab;
    visao.textos[u"CodClasCli"_s] = u"8"_s;
    EXPECT_TRUE(relacionados->CodigoExit(M::Status));
    EXPECT_EQ(visao.textos.value(u"CodClasCli"_s), u"8"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// Entering a field writes its hint to status panel 2, and an accepted exit overwrites it with an
// empty text.
TEST_F(RelacionadosCliente, DicaDoCampoEApagadaQuandoOCodigoPassa)
{
    DialogosRoteirizados dialogos;
    relacionados->CodigoEnter(M::Status);
    EXPECT_EQ(porta.paineis.value(2), u"Clique no botão ao lado ou tecle F2 para incluir uma classificação."_s);
    estado.Opcao = u"I"_s;
    estado.UltimaTecla = kEnter;
    visao.textos[u"CodClasCli"_s] = u"7"_s;
    EXPECT_TRUE(relacionados->CodigoExit(M::Status));
    EXPECT_EQ(porta.paineis.value(2), QString());

    relacionados->CodigoEnter(M::ContaContabil);
    EXPECT_EQ(porta.paineis.value(2), u"Clique no botão ao lado ou tecle F2 para incluir uma conta contábil."_s);
    // Emptied so that contains(2) below reveals a write made by Rota, which has no hint; otherwise
    // the key left by the account's hint would be found.
    porta.paineis.clear();
    relacionados->CodigoEnter(M::Rota);
    EXPECT_FALSE(porta.paineis.contains(2));
}

TEST_F(RelacionadosCliente, F2EBotaoAbremOCadastroDoMembro)
{
    // The prefix tells the route: "menu" goes through AbrirTelaMenu and "form" through
    // AbrirTelaForm. A null screen marks a member without a register to open, for which F2 must
    // return false and the button must do nothing.
    const std::pair<M, const char*> casos[] = {
        {M::Status, "menu StClient"},     {M::Segmento, "menu SegMerca"},
        {M::Vendedor, "menu CadVend"},    {M::Transportadora, "menu CadTrans"},
        {M::Prazo, "form CadCdPra"},      {M::OperadoraCelular, "form FCdOpCel"},
        {M::ContaContabil, nullptr},      {M::Rota, nullptr},
        {M::TipoVenda, nullptr},
    };
    for (const auto& [membro, tela] : casos) {
        SCOPED_TRACE(TRelacionadosCliente::CampoCodigo(membro).toStdString());
        porta.chamadas.clear();
        // Enter is not handled here and must open nothing. The two equal entries expected below
        // therefore come one from F2 and one from the button.
        EXPECT_FALSE(relacionados->CodigoKeyDown(membro, kEnter));
        EXPECT_EQ(relacionados->CodigoKeyDown(membro, kF2), tela != nullptr);
        relacionados->BtIncluiClick(membro);
        if (tela) {
            EXPECT_THAT(porta.chamadas, ElementsAre(QString::fromLatin1(tela), QString::fromLatin1(tela)));
        } else {
            EXPECT_THAT(porta.chamadas, IsEmpty());
        }
    }
}

TEST_F(RelacionadosCliente, ListaAbreComEnterEEscolhaPreencheOCodigo)
{
    relacionados->AbrirListas();
    // Term 005 and seller 0004 are inactive and stay out of their lists. The third column is
    // filled for ContaContabil, with the analytic code 1.1.0, and is empty in the other two lists
    // compared here.
    EXPECT_THAT(relacionados->Lista(M::Prazo), ElementsAre(TLinhaRelacionado{u"006"_s, u"A VISTA"_s, {}}));
    EXPECT_THAT(relacionados->Lista(M::ContaContabil),
                ElementsAre(TLinhaRelacionado{u"110"_s, u"CLIENTES"_s, u"1.1.0"_s}));
    EXPECT_THAT(relacionados->Lista(M::Vendedor), ElementsAre(TLinhaRelacionado{u"0002"_s, u"JOAO"_s, {}}));

    // Entered with Enter while the code is blank, the list drops down; with
    // a code, or with another key, nothing happens.
    estado.UltimaTecla = kEnter;
    relacionados->ListaEnter(M::Status);
    // Opening the operator's list also selects its first row, hence the two calls recorded for
    // MostraOpCel against one for MostraStatus.
    relacionados->ListaEnter(M::OperadoraCelular);
    visao.textos[u"CodSegmento"_s] = u"003"_s;
    relacionados->ListaEnter(M::Segmento);
    estado.UltimaTecla = kTab;
    relacionados->ListaEnter(M::Rota);
    // The drop-down event selects the first row even though the last key is Tab; the ListaEnter
    // just before it adds nothing.
    relacionados->ListaDropDown(M::Rota);
    EXPECT_THAT(porta.chamadas, ElementsAre("lista MostraStatus", "lista MostraOpCel", "primeira MostraOpCel",
                                            "primeira MostraRota"));

    // The list closing moves on unless the last key was Esc or Enter.
    porta.chamadas.clear();
    for (int tecla : {kTab, kEnter, kEsc}) {
        estado.UltimaTecla = tecla;
        relacionados->ListaCloseUp(M::Vendedor);
    }
    // The last key is still Esc from the loop, so this call adds no move. The single "proximo"
    // expected below comes from the Tab pass.
    relacionados->ListaCloseUp(M::TipoVenda);
    EXPECT_THAT(porta.chamadas, ElementsAre("proximo"));

    // A row chosen fills the code while the drop-down has the focus.
    relacionados->ListaEscolha(M::Status, u"007"_s);
    EXPECT_EQ(visao.textos.value(u"CodClasCli"_s), QString());
    visao.foco = u"MostraStatus"_s;
    relacionados->ListaEscolha(M::Status, u"007"_s);
    EXPECT_EQ(visao.textos.value(u"CodClasCli"_s), u"007"_s);
    // The focus is still on MostraStatus, yet the operator's code is filled, so the focus rule
    // does not hold for this member. Its row value is also padded, from "1" to "001".
    relacionados->ListaEscolha(M::OperadoraCelular, u"1"_s);
    EXPECT_EQ(visao.textos.value(u"CodOpCel"_s), u"001"_s);
    // An empty choice empties the operator's code. The same choice for TipoVenda, made while
    // another drop-down has the focus, leaves "0003" in place.
    relacionados->ListaEscolha(M::OperadoraCelular, QString());
    EXPECT_EQ(visao.textos.value(u"CodOpCel"_s), QString());
    visao.textos[u"CodTVenda"_s] = u"0003"_s;
    relacionados->ListaEscolha(M::TipoVenda, QString());
    EXPECT_EQ(visao.textos.value(u"CodTVenda"_s), u"0003"_s);

    // A blank supplier empties its name.
    visao.textos[u"MostraFornecedor"_s] = u"FORNECEDOR A"_s;
    visao.textos[u"CodFornec"_s] = u" "_s;
    relacionados->CodigoChange(M::Fornecedor);
    EXPECT_EQ(visao.textos.value(u"MostraFornecedor"_s), QString());
}

// The description comes from the loaded list and not from a query: row 008 is already in the table
// but stays unknown until AtualizarListas reads the lists again.
TEST_F(RelacionadosCliente, AtivacaoLeDeNovoAsLinhasIncluidasNoCadastro)
{
    relacionados->AbrirListas();
    banco.executar(u"INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('008', 'NOVO')"_s);
    EXPECT_EQ(relacionados->Descricao(M::Status, u"008"_s), QString());
    relacionados->AtualizarListas();
    EXPECT_EQ(relacionados->Descricao(M::Status, u"008"_s), u"NOVO"_s);
}

TEST_F(RelacionadosCliente, ConfigurarPesquisaSoParaMestreEAdmin)
{
    // The logged user is global to the process, so it is saved here and put back at the end. The
    // loop uses EXPECT and not ASSERT, so a failed check still reaches the line that restores it.
    const QString antes = ValoresLogin().UsuarioLogado;
    TPesquisaClientes pesquisa(cn.get());
    for (const char* usuario : {"JOSE", "MESTRE"}) {
        SCOPED_TRACE(usuario);
        DialogosRoteirizados dialogos;
        ValoresLogin().UsuarioLogado = QString::fromLatin1(usuario);
        porta.chamadas.clear();
        // Cleared so that each user has to bring the focus to EdtPesquisa again; it must go there
        // whether or not access is granted.
        visao.foco.clear();
        relacionados->PesquisaClick(pesquisa);
        EXPECT_EQ(visao.foco, u"EdtPesquisa"_s);
        if (QByteArray(usuario) == "MESTRE") {
            EXPECT_THAT(porta.chamadas, ElementsAre("configurar CLIENTE"));
            EXPECT_FALSE(pesquisa.SqlBasePesquisa().isEmpty());
        } else {
            EXPECT_THAT(porta.chamadas, IsEmpty());
            EXPECT_THAT(dialogos.textos(),
                        ElementsAre("Você não tem acesso a configuração dos campos de pesquisa."));
        }
    }
    ValoresLogin().UsuarioLogado = antes;
}

// --- The tie with the supplier --------------------------------------------------

class AmarracaoFornecedor : public RelacionadosCliente {
protected:
    // Adds a second supplier, 000020, whose number differs from the customer's, and customer
    // 00000001, who shares the number of supplier 000015. Typing 15 thus meets the same-number
    // case and typing 20 the differing one. The base set-up must run first because it creates the
    // checks passed to the tie object.
    void SetUp() override
    {
        RelacionadosCliente::SetUp();
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CGCCPF) VALUES ('000020', 'FORNECEDOR B', "
                       u"'22233366638')"_s);
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'CLIENTE', "
                       u"'11144477735')"_s);
        amarracao = std::make_unique<TAmarracaoFornecedorCliente>(cn.get(), *checagens, amarracaoConfirmada);
    }
    // Reads the supplier's side of the tie. A NULL column becomes an empty string and padding is
    // trimmed, so "untied" can be compared with an empty text.
    QString fornecedorDe(const char* CodFornec)
    {
        return db::PrimeiroValor(cn.get(), u"SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = :C"_s,
                                 {{u"C"_s, QString::fromLatin1(CodFornec)}})
            .toString()
            .trimmed();
    }
    // Reads the customer's side. The two columns are written separately, so tests check both to
    // see whether they agree.
    QString clienteAponta()
    {
        return db::PrimeiroValor(cn.get(), u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '00000001'"_s)
            .toString()
            .trimmed();
    }
    // Writes both sides with plain SQL, so the starting state does not depend on the class under
    // test. Other suppliers already tied to the customer are left as they are.
    void amarrados(const char* CodFornec)
    {
        banco.executar(u"UPDATE FORNECE SET CODCLIENTE = '00000001' WHERE CODFORNEC = '%1'"_s.arg(
            QLatin1String(CodFornec)));
        banco.executar(u"UPDATE CLIENTE SET CODFORNEC = '%1' WHERE CODCLIENTE = '00000001'"_s.arg(
            QLatin1String(CodFornec)));
    }
    // The supplier field left with Enter in an alteration of the customer.
    bool sairDoFornecedor(const char* Codigo)
    {
        estado.Opcao = u"A"_s;
        estado.UltimaTecla = kEnter;
        visao.textos[u"CodCliente"_s] = u"00000001"_s;
        visao.textos[u"CodFornec"_s] = QString::fromLatin1(Codigo);
        return relacionados->CodigoExit(M::Fornecedor);
    }
    std::unique_ptr<TAmarracaoFornecedorCliente> amarracao;
};

// Only supplier 000015 is tied, and each read is tried with a matching and a non-matching
// argument. A number that no supplier has gives an empty code, not an error.
TEST_F(AmarracaoFornecedor, LeiturasDoFornecedor)
{
    amarrados("000015");
    EXPECT_EQ(amarracao->FVerificaCPFCNPJFornecedor(u"22233366638"_s), u"000020"_s);
    EXPECT_EQ(amarracao->FVerificaCPFCNPJFornecedor(u"99999999999"_s), QString());
    EXPECT_TRUE(amarracao->FConsultaFornecedor(u"000015"_s, u"11144477735"_s));
    EXPECT_FALSE(amarracao->FConsultaFornecedor(u"000020"_s, u"11144477735"_s));
    EXPECT_TRUE(amarracao->FFornecedorJaAmarrado(u"00000001"_s, u"000015"_s));
    EXPECT_FALSE(amarracao->FFornecedorJaAmarrado(u"00000001"_s, u"000020"_s));
    EXPECT_TRUE(amarracao->FClientePossuiFornecedor(u"00000001"_s));
    EXPECT_FALSE(amarracao->FClientePossuiFornecedor(u"00000002"_s));
    // A read that fails answers that there is a supplier: no deletion.
    TAmarracaoFornecedorCliente semBanco(nullptr, *checagens, amarracaoConfirmada);
    EXPECT_TRUE(semBanco.FClientePossuiFornecedor(u"00000002"_s));
}

TEST_F(AmarracaoFornecedor, TrocaDeFornecedorEsperaAGravacaoEAmarraOsDoisLados)
{
    amarrados("000015");
    DialogosRoteirizados dialogos;
    dialogos.responder(true);  // "CNPJ/CPF do fornecedor difere ..." : use it
    // "20" is padded to 000020, whose number 22233366638 differs from the customer's, so the
    // scripted answer is used up here. ASSERT stops the test if the exit refuses, since the rest
    // depends on the pending tie.
    ASSERT_TRUE(sairDoFornecedor("20"));
    // Nothing is written before the save.
    EXPECT_EQ(fornecedorDe("000015"), u"00000001"_s);
    EXPECT_EQ(fornecedorDe("000020"), QString());
    EXPECT_TRUE(amarracao->Pendente());
    EXPECT_EQ(amarracao->Fornecedor(), u"000020"_s);

    // The save unties 000015, ties 000020 and points the customer at 000020. The number passed
    // still belongs to 000015, but the accepted supplier prevails over the one with the matching
    // number.
    amarracao->PGravaAmarracao(cn.get(), u"00000001"_s, u"11144477735"_s);
    EXPECT_EQ(fornecedorDe("000015"), QString());
    EXPECT_EQ(fornecedorDe("000020"), u"00000001"_s);
    EXPECT_EQ(clienteAponta(), u"000020"_s);
}

// Skips the dialogs and sets the pending state by hand, so that each combination of earlier tie,
// pending flag, supplier and answer reaches the save directly.
TEST_F(AmarracaoFornecedor, EstadosDaAmarracaoNaGravacao)
{
    struct Caso {
        const char* nome;
        // Null leaves both sides untied before the save.
        const char* amarradoAntes;  // the supplier tied to the customer before the edit
        bool pendente;
        const char* fornecedor;
        bool confirmada;
        const char* fornecedor15;  // FORNECE.CODCLIENTE afterwards
        const char* fornecedor20;
        const char* cliente;  // CLIENTE.CODFORNEC afterwards
    };
    // The sides do not always end up equal. In "recusada" and "sem fornecedor" the customer still
    // names 000015 while that supplier's CODCLIENTE is empty; in "confirmada" and "ja amarrado"
    // both are filled.
    const Caso casos[] = {
        // The field cleared: every supplier of the customer untied.
        {"limpo", "000015", true, "", false, "", "", ""},
        // Same number, the tie declined: the supplier of the customer's
        // number loses the tie the move gave it.
        {"recusada", nullptr, true, "000015", false, "", "", "000015"},
        {"confirmada", nullptr, true, "000015", true, "00000001", "", "000015"},
        // Tied before the edit: kept without asking.
        {"ja amarrado", "000015", true, "000015", false, "00000001", "", "000015"},
        // Nothing accepted: the supplier of the customer's number untied.
        {"sem fornecedor", "000015", false, "", false, "", "", "000015"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so both columns are emptied first; otherwise the result of
        // one save would be the starting state of the next.
        banco.executar(u"UPDATE FORNECE SET CODCLIENTE = NULL"_s);
        banco.executar(u"UPDATE CLIENTE SET CODFORNEC = NULL"_s);
        if (c.amarradoAntes)
            amarrados(c.amarradoAntes);
        // Must come before the assignments below, because Limpar drops the pending tie and would
        // undo them.
        amarracao->Limpar();
        // The tie object keeps reading these fields from the shared checks, which is why setting
        // them here, after it was built, still affects the save.
        checagens->AmarracaoPendente = c.pendente;
        checagens->FornecedorAmarrado = QString::fromLatin1(c.fornecedor);
        amarracaoConfirmada = c.confirmada;
        amarracao->PGravaAmarracao(cn.get(), u"00000001"_s, u"11144477735"_s);
        EXPECT_EQ(fornecedorDe("000015"), QString::fromLatin1(c.fornecedor15));
        EXPECT_EQ(fornecedorDe("000020"), QString::fromLatin1(c.fornecedor20));
        EXPECT_EQ(clienteAponta(), QString::fromLatin1(c.cliente));
    }
}

TEST_F(AmarracaoFornecedor, CampoLimpoComEnterDesamarraTudoNaGravacao)
{
    amarrados("000015");
    DialogosRoteirizados dialogos;
    // An empty code left with Enter is accepted and counts as a change: the tie becomes pending
    // with no supplier. The supplier stays tied in the database until the save.
    ASSERT_TRUE(sairDoFornecedor(""));
    EXPECT_TRUE(amarracao->Pendente());
    EXPECT_EQ(amarracao->Fornecedor(), QString());
    EXPECT_EQ(fornecedorDe("000015"), u"00000001"_s);
    amarracao->PGravaAmarracao(cn.get(), u"00000001"_s, u"11144477735"_s);
    EXPECT_EQ(fornecedorDe("000015"), QString());
    EXPECT_EQ(clienteAponta(), QString());
    amarracao->Limpar();
    EXPECT_FALSE(amarracao->Pendente());
}

// In an inclusion the customer has no code yet when the supplier is accepted, so CodCliente is
// left unset in the view. The tie remembers the supplier and the answer, and gets the customer's
// code as an argument at the save.
TEST_F(AmarracaoFornecedor, InclusaoComCodigoGeradoAmarraOCodigoNovo)
{
    DialogosRoteirizados dialogos;
    dialogos.responder(true);  // tie the supplier of the same number
    estado.Opcao = u"I"_s;
    estado.UltimaTecla = kEnter;
    visao.textos[u"CodFornec"_s] = u"15"_s;
    ASSERT_TRUE(relacionados->CodigoExit(M::Fornecedor));
    EXPECT_TRUE(amarracao->Confirmada());
    // The customer's row is inserted before the tie is written, so that there is a row to receive
    // CODFORNEC.
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('01000001', 'NOVO', "
                   u"'11144477735')"_s);
    amarracao->PGravaAmarracao(cn.get(), u"01000001"_s, u"11144477735"_s);
    EXPECT_EQ(fornecedorDe("000015"), u"01000001"_s);
    // Queried directly because clienteAponta reads customer 00000001, not the new one.
    EXPECT_EQ(db::PrimeiroValor(cn.get(), u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = '01000001'"_s)
                  .toString()
                  .trimmed(),
              u"000015"_s);
}

}  // namespace

}  // namespace teste_registers_customers_relacionados_cliente_test
