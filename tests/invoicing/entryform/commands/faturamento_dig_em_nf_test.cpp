/*
 * Checks the billing click, BtFatCabClick, from the first refusal to the handover of the taxed
 * document to the issuing form. The fixture stores an order and loads it into the engine; a test
 * then changes one condition and calls faturar, which puts a recording form in place of the real
 * one. Where billing stopped is read from two marks: DigitacaoEmissaoNfBO() is null until the tax
 * stage is reached, and fatura.chamadas is empty until the issuing form is used. Clock, login
 * values and business objects are process-wide, so SetUp and TearDown both reset what they touch.
 */
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/documento_tributado_teste.h"
#include "invoicing/entryform/commands/faturamento_dig_em_nf.h"
#include "invoicing/entryform/formulario_fatura_falso.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_fixture.h"
#include "model/estoque/movimento/estoque.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/ibpt_controller.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/faturamento/cdoperc.h"
#include "core/negocio/vinculos_cst_cfop.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "support/falha.h"
#include "support/venda_impostos_teste.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"

#include <gmock/gmock.h>

#include <functional>

namespace teste_invoicing_entryform_commands_faturamento_dig_em_nf_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The issuing form as the billing start sees it: what it was handed, in
// order.

// The taxed document with item 1 of product 000001, its sale built for
// the tax engine, shown in header consultation inside the cash period.
class FaturamentoDigEmNf : public DocumentoTributadoTeste {
public:
    using DocumentoTributadoTeste::motor;
    using DocumentoTributadoTeste::visao;

    // Changes the operation of the document (and the engine's copy).
    void operacaoCom(const QString& Atribuicoes)
    {
        // The text is a whole SET list, so one call can change several columns, such as
        // "TPOPERACAO = 'B', NOTAANULACAOFRETE = 1". The row is then read back, which keeps the
        // engine's copy equal to the stored one.
        banco.executar(QStringLiteral("UPDATE CDOPERC SET %1 WHERE CODOPER = '500'").arg(Atribuicoes));
        if (auto op = TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("500")))
            motor->CdOperc() = std::move(*op);
        // The header part keeps the operation type in a value of its own, which would stay at the
        // old type if only CdOperc() were replaced.
        motor->Cabecalho().DefinirTpOperacaoAtual(motor->CdOperc()->GetTpoperacao());
    }
    // The billing users' list, with the clerk "CAIX" logged in.
    void usuariosQueFaturam(const QString& Lista)
    {
        banco.executar(QStringLiteral("UPDATE PARATLM SET USUARIOSFATURANF = '%1'").arg(Lista));
        // Puts the clerk's session in place of the one registered before, so the list is tested
        // against the name CAIX.
        Registro<ISessaoAtual>::registrar(&caixa);
    }

protected:
    // The process-wide business objects, which keep the connection they
    // were made with: each test starts and ends without them.
    static void liberaInstancias()
    {
        // Called at both ends of a test: at the start against objects left by other tests, at the
        // end because the connection they keep belongs to this fixture.
        TEmissorNFBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TIBPTController::destruirInstancia();
        TMotivoDesoneracaoController::destruirInstancia();
        TCodigoBeneficioController::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
    }
    void SetUp() override
    {
        // The movement date's day, so that the checks against today meet the
        // periods below whatever day the tests run on.
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0, 0)));
        // Must come before the base SetUp, so that nothing in it meets an object tied to an
        // earlier connection.
        liberaInstancias();
        DocumentoTributadoTeste::SetUp();
        RegistrarVinculosCSTCFOP();
        // The values are SQL text, hence the quotes inside the strings. They must be set before
        // gravarDocumento, which stores the scenario.
        cenario.operacao << vendaImpostos::Colunas{{QStringLiteral("INTCXA"), QStringLiteral("'0'")},
                                                   {QStringLiteral("ICMS"), QStringLiteral("'S'")}};
        produto.ncm = QStringLiteral("22011000");
        gravarDocumento({}, {{QStringLiteral("FATURADO"), QStringLiteral("'N'")}});
        // The period ends at 23:59:59 so that its last day counts in full. The movement date of
        // 19/12/2026 lies inside it.
        banco.executar("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                       "'2026-12-31 23:59:59')");
        banco.executar("INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('5102', 'VENDA', 0)");
        // Ties tax code 000 to CFOP 5102, the same pair that item() stores on the order's item.
        banco.executar("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5102')");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        // The movement date is text in day/month/year form and matches the fixed clock and the
        // order date field. Tests that need a mismatch change one of them.
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        motor->Cabecalho().DefinirTpOperacaoAtual(QStringLiteral("2"));
        motor->Quadro().DefinirOpcaoCab(QStringLiteral("C"));
        motor->Quadro().DefinirNivelAcesso(QStringLiteral("3"));
        visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("19/12/2026");
        visao.ocultos << QStringLiteral("GridPedidoI");
        // The item is stored first, because mostraPedido loads the items from the database and
        // would otherwise show an order without any.
        item();
        mostraPedido();
    }
    void TearDown() override
    {
        // The engine is released before the business objects it works with, and both go before the
        // base takes down the rest.
        motor.reset();
        liberaInstancias();
        Registro<IVinculosCSTCFOP>::registrar(nullptr);
        // Login values are shared by the process. Assigning a fresh object keeps a changed branch
        // or movement date from reaching the next test.
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
        DocumentoTributadoTeste::TearDown();
    }

    void item()
    {
        // Quantity 2 at price 10, with ICMS of 18 percent on a 100 percent base. The taxes
        // expected further down come from these numbers.
        banco.executar("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, UNIDADESAIDA, CFOP, CODTRIBUT, ALIQICM, BASEICM, "
                       "CANCELADO) VALUES ('01', '51', '00000001', '00000001', '000001', '0000', 1, 1, 2, 10, 'UN', "
                       "'5102', '000', 18, 100, 'N')");
    }
    // The stored header and its items as the header display leaves them.
    void mostraPedido()
    {
        using namespace digEmNf;
        // A failed ASSERT leaves only this helper, not the test that called it. It is the last
        // call of SetUp, so no further preparation runs on an order that was not loaded.
        ASSERT_TRUE(motor->GravacaoCab().FMontaSqlPedidoC(QStringLiteral("01"), QStringLiteral("51"),
                                                          CodPedido(QStringLiteral("00000001"))));
        motor->GravacaoCab().FMontaSqlPedidoI(QStringLiteral("01"), QStringLiteral("51"),
                                              CodPedido(QStringLiteral("00000001")),
                                              CodCliente(QStringLiteral("00000001")), CodProd(), CodGrade());
        if (auto op = TCdopercDaoImpl(cn.get()).BuscaPorCodigo(QStringLiteral("500")))
            motor->CdOperc() = std::move(*op);
        // Builds the sale from the loaded order. Tests that alter VendaAtual() do so after SetUp
        // and would lose their change if this ran again.
        motor->VendaNF().PCarregaVendaNF(QStringLiteral("00000001"), true);
    }
    QString faturar()
    {
        // The replacement lasts as long as this local object, so the recording form is available
        // during the click and withdrawn on return.
        Registro<TAbreFormularioFatura>::Substituicao registrada([this]() -> IFormularioFatura& { return fatura; });
        try {
            motor->Faturamento().BtFatCabClick();
        } catch (const EMovanta& e) {
            // Gives back the text of a raised error, or an empty string when nothing was raised. A
            // refusal told in a dialog also returns empty, so tests must look at dialogos as well.
            return e.Message();
        }
        return {};
    }

    bool botaoFaturarHabilitado() const { return visao.Habilitado(QStringLiteral("BtFatCab")); }
    // The form counts as open once Show was recorded; being handed the document is not enough.
    bool faturaAberta() const { return fatura.chamadas.contains(QStringLiteral("Show")); }

    FormularioFaturaFalso fatura;
    // The name is the beginning of CAIXA on purpose: a plain text search would find it in a list
    // that holds only the longer name.
    SessaoDeTeste caixa{QStringLiteral("01"), QStringLiteral("CAIX")};
};

constexpr char kNaoImplementada[] = "Rotina não implementada!";

// One way to be refused. prepara is a plain function pointer, so its lambdas cannot capture and
// get the fixture as an argument. They are not members, which is why the fixture makes motor and
// visao public. nome becomes part of the test name and has to be unique and made of letters and
// digits.
struct CasoRecusa {
    const char* nome;
    void (*prepara)(FaturamentoDigEmNf&);
    const char* mensagem;  // empty: no message
    const char* foco;      // empty: not checked
};

class RecusaDoFaturamento : public FaturamentoDigEmNf, public ::testing::WithParamInterface<CasoRecusa> {};

// Each refusal shows its message (or only moves the focus), leaves the
// button enabled and stops before the taxes are computed.
TEST_P(RecusaDoFaturamento, ParaAntesDosImpostos)
{
    const CasoRecusa& caso = GetParam();
    // Runs after SetUp, so each case starts from an order that would be billed and spoils one
    // thing.
    caso.prepara(*this);
    EXPECT_EQ(faturar(), QString());
    // Looks at the first character: an empty literal starts with its terminator, which means that
    // no dialog may appear at all.
    if (*caso.mensagem)
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
    else
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    if (*caso.foco) {
        EXPECT_EQ(visao.foco, QLatin1String(caso.foco));
    }
    EXPECT_TRUE(botaoFaturarHabilitado());
    // Still null, so the refusal came before the tax stage. A check moved behind the taxes would
    // fail here even with the right message.
    EXPECT_FALSE(motor->DigitacaoEmissaoNfBO());
    EXPECT_THAT(fatura.chamadas, IsEmpty());
}

// The first case expects no message, just the focus on BtCancelCab; the others expect their exact
// text. InclusaoDeItemAberta checks the message and the focus together.
INSTANTIATE_TEST_SUITE_P(
    EmOrdem, RecusaDoFaturamento,
    ::testing::Values(
        CasoRecusa{"SemPedido", [](FaturamentoDigEmNf& t) { t.visao.textos[QStringLiteral("CodPedido")].clear(); }, "",
                   "BtCancelCab"},
        CasoRecusa{"InclusaoDeItemAberta",
                   [](FaturamentoDigEmNf& t) { t.motor->Quadro().DefinirOpcaoItem(QStringLiteral("I")); },
                   "Foi iniciada a inclusão de um produto na digitação da nota,\rfinalize ou cancele o procedimento "
                   "para dar continuidade.",
                   "CodProd"},
        CasoRecusa{"JaFaturado", [](FaturamentoDigEmNf& t) { t.motor->PedidoC()->SetFaturado(QStringLiteral("S")); },
                   "O pedido \"00000001\" já está faturado.", ""},
        CasoRecusa{"CreditoDeIcmsQuaseZero",
                   [](FaturamentoDigEmNf& t) {
                       // The operation is changed first, then the sale is replaced by one that
                       // holds just the credit.
                       t.operacaoCom(QStringLiteral("NOTACREDITOICMS = 1"));
                       t.motor->VendaNF().DefinirVendaAtual(std::make_shared<TVendaNF>());
                       t.motor->VendaNF().VendaAtual()->CreditoICMS = std::make_shared<TNfSaidcCreditoICMS>();
                       // 0.0005 is not zero but is less than a cent, and billing must still treat
                       // the credit as not filled in. A comparison with exact zero would let it
                       // through.
                       t.motor->VendaNF().VendaAtual()->CreditoICMS->SetValor_Credito_ICMS(0.0005);
                   },
                   "É obrigatório informar os dados do crédito de ICMS.", ""},
        CasoRecusa{"UsuarioSemAutorizacao",
                   [](FaturamentoDigEmNf& t) { t.usuariosQueFaturam(QStringLiteral("/CAIXA/")); },
                   "Este usuário não tem autorização para faturar NF's.", ""}),
    [](const ::testing::TestParamInfo<CasoRecusa>& Info) { return std::string(Info.param.nome); });

// A movement date out of the cash period is told with the period and
// nothing else runs.
TEST_F(FaturamentoDigEmNf, ForaDoPeriodoDoCaixaMostraOPeriodo)
{
    // Five days after the period closes on 31/12/2026. Only the login's movement date moves; the
    // clock and the order stay in December.
    ValoresLogin().DataMovimento = QStringLiteral("05/01/2027");
    EXPECT_EQ(faturar(), QString());
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    // The panel still shows consultation, so the click left the form in the state it started from.
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
    EXPECT_FALSE(motor->DigitacaoEmissaoNfBO());
}

// The parameter is the number of seconds by which the CT-e is older than 60 days.
class CTeDaAnulacao : public FaturamentoDigEmNf, public ::testing::WithParamInterface<int> {};

// The CT-e of a freight annulment may be at most 60 days old, to the second.
TEST_P(CTeDaAnulacao, SessentaDiasNoMaximo)
{
    const int segundosAlem = GetParam();
    const QDateTime agora(QDate(2026, 12, 19), QTime(10, 0, 0));
    const QString recusa = QStringLiteral("O CT-e selecionado foi emitido há mais de 60 dias.");
    relogio::fixar(agora);
    operacaoCom(QStringLiteral("TPOPERACAO = 'B', NOTAANULACAOFRETE = 1"));
    // Works on a local copy, so the changes count only once DefinirNotaAnulada hands it back
    // below.
    TChecagensDevolucaoDigEmNf::TNotaAnulada anulada = motor->Devolucao().NotaAnulada();
    anulada.Numero = QStringLiteral("123");
    anulada.Serie = QStringLiteral("1");
    // With 0 the issue moment is 20/10/2026 10:00:00, exactly 60 days before the fixed clock, and
    // it passes. With 1 it is 09:59:59 and is refused, so a comparison by whole days would not do.
    anulada.DataEmissao = agora.addDays(-60).addSecs(-segundosAlem);
    motor->Devolucao().DefinirNotaAnulada(anulada);
    EXPECT_EQ(faturar(), QString());
    if (segundosAlem > 0)
        EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    else
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(faturaAberta(), segundosAlem == 0);
    EXPECT_TRUE(botaoFaturarHabilitado());
}

INSTANTIATE_TEST_SUITE_P(ExatosEUmSegundoAlem, CTeDaAnulacao, ::testing::Values(0, 1));

// Each pair holds the stored list and whether CAIX must be refused.
class UsuariosDoFaturamento : public FaturamentoDigEmNf,
                              public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// Only "/" characters let every user bill; otherwise the user's whole name
// must stand between slashes ("CAIX" is not "CAIXA").
TEST_P(UsuariosDoFaturamento, NomeEntreBarras)
{
    const auto [lista, recusado] = GetParam();
    const QString recusa = QStringLiteral("Este usuário não tem autorização para faturar NF's.");
    usuariosQueFaturam(QString::fromLatin1(lista));
    EXPECT_EQ(faturar(), QString());
    if (recusado)
        EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    else
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(faturaAberta(), !recusado);
}

// "/JOAO/CAIX/" contains "/CAIX/" and lets the clerk bill; "/CAIXA/" does not. The lists "/" and
// "//" name nobody and so restrict nobody.
INSTANTIATE_TEST_SUITE_P(Listas, UsuariosDoFaturamento,
                         ::testing::Values(std::pair{"/CAIXA/", true}, std::pair{"/", false}, std::pair{"//", false},
                                           std::pair{"/JOAO/CAIX/", false}));

class TipoDeVendaDesativado : public FaturamentoDigEmNf, public ::testing::WithParamInterface<int> {};

// An inactive sale type stops billing when the customer's sale type may be
// changed; otherwise it is cleared and billing goes on.
TEST_P(TipoDeVendaDesativado, ParaOuLimpa)
{
    const int permite = GetParam();
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('02', 'INATIVO', 0)");
    banco.executar(QStringLiteral("UPDATE PARANF SET PERMITEALTERARTPVCLIENTE = %1").arg(permite));
    // The sale type stands in two screen fields and in the sale's header. All three are filled so
    // that the test can tell whether they are cleared together.
    visao.textos[QStringLiteral("TipoVenda")] = QStringLiteral("02");
    visao.textos[QStringLiteral("MostraTipoVenda")] = QStringLiteral("02");
    motor->VendaNF().VendaAtual()->vCabecalho->SetCodtvenda(QStringLiteral("02"));
    EXPECT_EQ(faturar(), QString());
    // The message is the same in both cases; what differs is whether billing goes on after it.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Tipo de venda desativado.")));
    EXPECT_EQ(faturaAberta(), permite != 1);
    // When the type may be changed, it stays in place for the clerk to correct and the refusal is
    // remembered. Otherwise the three places are emptied and the document is billed without a
    // type.
    if (permite == 1) {
        EXPECT_TRUE(motor->Faturamento().TipoVendaRecusado());
        EXPECT_EQ(visao.Texto(QStringLiteral("TipoVenda")), QStringLiteral("02"));
        EXPECT_EQ(motor->VendaNF().VendaAtual()->vCabecalho->GetCodtvenda(), QStringLiteral("02"));
    } else {
        EXPECT_FALSE(motor->Faturamento().TipoVendaRecusado());
        EXPECT_EQ(visao.Texto(QStringLiteral("TipoVenda")), QString());
        EXPECT_EQ(visao.Texto(QStringLiteral("MostraTipoVenda")), QString());
        EXPECT_EQ(motor->VendaNF().VendaAtual()->vCabecalho->GetCodtvenda(), QString());
    }
    EXPECT_TRUE(botaoFaturarHabilitado());
}

INSTANTIATE_TEST_SUITE_P(PermiteAlterar, TipoDeVendaDesativado, ::testing::Values(1, 0));

class DataDaBaixaDoEstoque : public FaturamentoDigEmNf, public ::testing::WithParamInterface<bool> {};

// Stock written off on the order date: an order of another day is refused
// only for a product others are written off from.
TEST_P(DataDaBaixaDoEstoque, ProdutoPrincipalDeItensABaixar)
{
    const bool principal = GetParam();
    // Stock must be updated by the operation for the write-off date to matter.
    operacaoCom(QStringLiteral("ATUALEST = 'S'"));
    banco.executar("UPDATE PARATLM SET TIPOBAIXAESTDIGEMNF = 1");
    // Drops the parameter object so that the write-off setting changed just above is read afresh.
    TParametrosBO::destruirInstancia();
    // Makes the order's product 000001 the base of 000002. Without this row the same date
    // difference is accepted.
    if (principal)
        banco.executar("INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
                       "VALUES ('000001', '000002', 100, 1)");
    // One day before the movement date of 19/12/2026, which is enough to count as another day.
    motor->VendaNF().VendaAtual()->vCabecalho->SetDatapedido(QDateTime(QDate(2026, 12, 18), QTime()));
    EXPECT_EQ(faturar(), QString());
    if (principal) {
        ASSERT_EQ(dialogos.textos().size(), 1);
        EXPECT_TRUE(dialogos.textos().first().contains(QStringLiteral("Devido ao produto \"000001\" estar "
                                                                      "configurado como produto principal")));
    }
    EXPECT_EQ(faturaAberta(), !principal);
}

INSTANTIATE_TEST_SUITE_P(ComESemItensABaixar, DataDaBaixaDoEstoque, ::testing::Bool());

// A document of a kind whose rule comes later is not billed as if it had
// passed: the click raises and the button is enabled again.
TEST_F(FaturamentoDigEmNf, RegraAindaAusenteNaoPassaEmSilencio)
{
    operacaoCom(QStringLiteral("FATURAMENTOENTREGAFUTURA = 2"));
    // The text comes back from faturar because it was raised as an error; a dialog refusal would
    // give an empty string here.
    EXPECT_EQ(faturar(), QString::fromUtf8(kNaoImplementada));
    EXPECT_TRUE(botaoFaturarHabilitado());
    EXPECT_FALSE(motor->DigitacaoEmissaoNfBO());
}

// A prescription product whose number was left blank stops billing before
// the issuing form opens.
TEST_F(FaturamentoDigEmNf, ReceituarioEmBrancoRecusaOFaturamento)
{
    // Stands for a clerk who closes the prescription dialog without filling it in. It notes how
    // many products were asked for before emptying the list, since the size would be lost
    // afterwards.
    struct SemNumero : IDialogosDigEmNf {
        bool ControleReceituario(QList<TReceituarioItem>& Lista) override
        {
            mostrados = Lista.size();
            Lista.clear();
            return false;
        }
        int mostrados = 0;
    } caixaReceituario;
    // Declared after the object it points to, so it is destroyed first and the registration does
    // not outlive the dialog.
    Registro<IDialogosDigEmNf>::Substituicao registrada(&caixaReceituario);
    // RDB$DATABASE is Firebird's one-row table, so this inserts a single row, and only when
    // PARAFAT is empty. The UPDATE below covers the case where a row was already there.
    banco.executar("INSERT INTO PARAFAT (CONTROLERECEITUARIO) SELECT 'S' FROM RDB$DATABASE "
                   "WHERE NOT EXISTS (SELECT 1 FROM PARAFAT)");
    banco.executar("UPDATE PARAFAT SET CONTROLERECEITUARIO = 'S'");
    // The control must be on for the product as well as in the general parameters set above.
    banco.executar("UPDATE OR INSERT INTO PRODUTODETALHE (CODPROD, CONTROLERECEITUARIO) VALUES ('000001', 'S') "
                   "MATCHING (CODPROD)");
    TParametrosBO::destruirInstancia();
    EXPECT_EQ(faturar(), QString());
    EXPECT_EQ(caixaReceituario.mostrados, 1);
    // Looks for this message among the others instead of demanding that it be the only one.
    EXPECT_THAT(dialogos.textos(), ::testing::Contains(QStringLiteral(
                                       "Existem produtos que requerem receituário e o mesmo não foi informado.\rO "
                                       "pedido não poderá ser faturado.")));
    EXPECT_FALSE(faturaAberta());
}

// The checks passed, the issuing form gets the taxed document and is shown;
// the entry form is back in header consultation with its OK disabled.
TEST_F(FaturamentoDigEmNf, EntregaODocumentoTributadoAoFormularioDeFatura)
{
    EXPECT_EQ(faturar(), QString());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(motor->DigitacaoEmissaoNfBO());
    // The form must receive the very object the engine keeps, not a second one built for it.
    EXPECT_EQ(fatura.documento, motor->DigitacaoEmissaoNfBO());
    // The document has to be handed over before the form is shown, and an ordinary sale calls for
    // nothing in between.
    EXPECT_THAT(fatura.chamadas, ElementsAre(QStringLiteral("PDefineDocumento"), QStringLiteral("Show")));
    // Stops the test before the pointers are followed below, so that a sale without items reads as
    // a failure and not as a crash.
    ASSERT_TRUE(motor->VendaNF().VendaAtual() && motor->VendaNF().VendaAtual()->vItens);
    ASSERT_EQ(motor->VendaNF().VendaAtual()->vItens->Count(), 1);
    const TICMS& icms = *motor->VendaNF().VendaAtual()->vItens->GetItem(0)->GetImpostos()->GetICMS();
    // 2 units at 10 give a base of 20, and 18 percent of 20 is 3.6.
    EXPECT_DOUBLE_EQ(icms.GetBase(), 20);
    EXPECT_DOUBLE_EQ(icms.GetValor(), 3.6);
    EXPECT_FALSE(visao.Habilitado(QStringLiteral("BtOkCab")));
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatCab")));
    EXPECT_FALSE(motor->Quadro().EmItens());
    EXPECT_EQ(visao.Painel(1), QStringLiteral("Consulta"));
}

// With no issuing form registered every check still runs and the last
// step says it is not there.
TEST_F(FaturamentoDigEmNf, SemFormularioDeFaturaRegistrado)
{
    // The click is called directly, because faturar would register the recording form and hide the
    // situation tested here.
    EXPECT_EQ(falha([this] { motor->Faturamento().BtFatCabClick(); }), QString::fromUtf8(kNaoImplementada));
    // The object exists although the click raised, so the tax stage was reached before the form
    // was asked for.
    EXPECT_TRUE(motor->DigitacaoEmissaoNfBO());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatCab")));
}

// A complementary-value note without items is refused only once the taxes
// were computed.
TEST_F(FaturamentoDigEmNf, ComplementoDeValorSemItensRecusadoDepoisDosImpostos)
{
    operacaoCom(QStringLiteral("TPOPERACAO = 'C', NOTACOMPLEMENTOVALOR = 1"));
    // Items are removed from the table and from the engine's list, so that neither source can
    // supply one.
    banco.executar("DELETE FROM PEDIDOI");
    motor->PedidoI().clear();
    EXPECT_EQ(faturar(), QString());
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Neste pedido não há nenhum item.")));
    // Not null here, unlike in the early refusals: this check comes after the tax stage but before
    // the issuing form is touched.
    EXPECT_TRUE(motor->DigitacaoEmissaoNfBO());
    EXPECT_THAT(fatura.chamadas, IsEmpty());
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatCab")));
}

}  // namespace

namespace {

// An ST refund fixes the invoice value at the refunded ICMS ST and names
// each entry invoice of its items once.
TEST_F(FaturamentoDigEmNf, RessarcimentoDeSTFixaOValorENomeiaAsNotas)
{
    operacaoCom(QStringLiteral("TPOPERACAO = 'C', NFAJUSTEICMSST = 6"));
    auto ressarcimento = std::make_shared<TNfsaidcressarcimentost>();
    ressarcimento->SetNumnfentrada(QStringLiteral("123"));
    ressarcimento->SetValoricmsst(1234.5);
    auto itens = std::make_unique<TColNfsaidiressarcimentost>();
    // Invoice 123 comes twice with the same series, so three items must give two names, in the
    // order they first appear: 123/1, then 124/1.
    for (const char* nota : {"123", "124", "123"}) {
        auto item = std::make_unique<TNfsaidiressarcimentost>();
        item->SetNumnfentrada(QLatin1String(nota));
        item->SetSerienfentrada(QStringLiteral("1"));
        // Each item is moved into the collection, and the collection into the refund below; the
        // local pointers are empty afterwards and must not be used.
        itens->Add(std::move(item));
    }
    ressarcimento->SetItens(std::move(itens));
    motor->VendaNF().VendaAtual()->RessarcimentoST = ressarcimento;
    EXPECT_EQ(faturar(), QString());
    EXPECT_DOUBLE_EQ(fatura.vlrNota, 1234.5);
    EXPECT_TRUE(fatura.vlrNotaSomenteLeitura);
    // 1234.5 is written the Brazilian way, with a point for thousands, a comma and two decimals.
    EXPECT_THAT(fatura.dadosAdic,
                ElementsAre(QStringLiteral("Ressarcimento de ICMS/ST - art. 27 da Parte 1 do Anexo XV do RICMS no "
                                           "valor de R$ 1.234,50, referente a(s) nota(s) fiscal(is) <123/1>, <124/1>.")));
}

// A freight annulment fixes the invoice value at the CT-e's, closes it and
// the freight choice, and names the CT-e in the additional data.
TEST_F(FaturamentoDigEmNf, AnulacaoDeFreteFixaOValorDoCTe)
{
    // The CT-e below is from 20/11/2026, so at this moment it is 29 days old and passes the 60-day
    // check.
    relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0, 0)));
    operacaoCom(QStringLiteral("TPOPERACAO = 'B', NOTAANULACAOFRETE = 1"));
    TChecagensDevolucaoDigEmNf::TNotaAnulada anulada;
    anulada.Numero = QStringLiteral("123");
    anulada.Serie = QStringLiteral("1");
    anulada.Chave = QStringLiteral("35261211222333000181570010000001231000001235");
    anulada.DataEmissao = QDateTime(QDate(2026, 11, 20), QTime(8, 30));
    anulada.Valor = 150.5;
    motor->Devolucao().DefinirNotaAnulada(anulada);
    // A line already on the form must be kept, with the CT-e text added after it.
    fatura.dadosAdic = QStringList{QStringLiteral("Linha anterior")};
    EXPECT_EQ(faturar(), QString());
    // The value is set after the document is handed over, the discount step follows it, and the
    // form is shown last, when its fields are already fixed.
    EXPECT_THAT(fatura.chamadas, ElementsAre(QStringLiteral("PDefineDocumento"), QStringLiteral("VlrNota"),
                                             QStringLiteral("DescontoPercExit"), QStringLiteral("Show")));
    EXPECT_DOUBLE_EQ(fatura.vlrNota, 150.5);
    EXPECT_TRUE(fatura.vlrNotaSomenteLeitura);
    EXPECT_EQ(fatura.tipoFrete, 5);
    // The issue date is written with a two-digit year and without its time, so 20/11/2026 08:30
    // becomes 20/11/26.
    EXPECT_THAT(fatura.dadosAdic,
                ElementsAre(QStringLiteral("Linha anterior"),
                            QStringLiteral("Referente ao CT-e número 123, série 1, chave "
                                           "35261211222333000181570010000001231000001235, emitido em 20/11/26")));
}

}  // namespace

}  // namespace teste_invoicing_entryform_commands_faturamento_dig_em_nf_test
