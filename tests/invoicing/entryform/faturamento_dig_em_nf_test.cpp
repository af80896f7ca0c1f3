/*
 * Clicks the billing button of a sale in header consultation and checks what stops it, what the
 * clerk is told and that the button ends up enabled. SetUp builds the sale; each test then changes
 * an operation column, a parameter, a screen text or an engine field, and must do so before
 * faturar() runs the click. A refusal shows a dialog or moves the focus and makes faturar() return
 * an empty text, while a step that raises makes it return the message of the exception. The
 * parameterised suites run one check over several values, often on both sides of a limit.
 */
#include "core/datas/relogio.h"
#include "core/funcoes/excecao.h"
#include "invoicing/entryform/faturamento_dig_em_nf.h"
#include "invoicing/entryform/formulario_fatura.h"
#include "itens_fixture.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "support/falha.h"

#include <gmock/gmock.h>

#include <functional>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The issuing form as the billing start sees it: what it was handed, in
// order.
class FormularioFaturaFalso : public IFormularioFatura {
public:
    // Keeps the address only; the document still belongs to whoever passed it.
    void PDefineDocumento(TDigitacaoEmissaoNfBO& Documento) override
    {
        documento = &Documento;
        chamadas << QStringLiteral("PDefineDocumento");
    }
    void SetVlrNota(double Valor) override
    {
        vlrNota = Valor;
        chamadas << QStringLiteral("VlrNota");
    }
    // Like the other setters that log nothing, it keeps just the last value; chamadas holds only
    // the calls whose order matters.
    void SetVlrNotaSomenteLeitura(bool Sim) override { vlrNotaSomenteLeitura = Sim; }
    void DescontoPercExit() override { chamadas << QStringLiteral("DescontoPercExit"); }
    void SetTipoFrete(int Indice) override { tipoFrete = Indice; }
    QStringList DadosAdic() const override { return dadosAdic; }
    void SetDadosAdic(const QStringList& Linhas) override { dadosAdic = Linhas; }
    void setBaseNotas(TSQLConnection* Base) override { baseNotas = Base; }
    bool FFaturando() const override { return false; }
    void Show() override { chamadas << QStringLiteral("Show"); }
    void Close() override { chamadas << QStringLiteral("Close"); }

    TDigitacaoEmissaoNfBO* documento = nullptr;
    double vlrNota = 0;
    bool vlrNotaSomenteLeitura = false;
    // Starts at -1 so that a form never given a freight type differs from one given index 0.
    int tipoFrete = -1;
    QStringList dadosAdic;
    TSQLConnection* baseNotas = nullptr;
    QStringList chamadas;
};

// A sale of product 000010 on saved order 000123 of branch "01", with one
// item, shown in header consultation inside the cash period.
class FaturamentoDigEmNf : public ItensDigEmNfTeste {
public:
    using MotorDigEmNfTeste::motor;
    using MotorDigEmNfTeste::visao;

    // The text goes in as the whole SET list, so it may assign several columns, separated by
    // commas. It changes the row of operation '001' and creates none.
    void operacaoCom(const QString& Atribuicoes)
    {
        banco.executar(QStringLiteral("UPDATE CDOPERC SET %1 WHERE CODOPER = '001'").arg(Atribuicoes));
    }
    // The billing users' list, with the clerk "CAIX" logged in.
    void usuariosQueFaturam(const QString& Lista)
    {
        banco.executar(QStringLiteral("UPDATE PARATLM SET USUARIOSFATURANF = '%1'").arg(Lista));
        // The list is compared with the user of the current session, so the clerk has to be
        // registered along with it.
        Registro<ISessaoAtual>::registrar(&caixa);
    }

protected:
    void SetUp() override
    {
        ItensDigEmNfTeste::SetUp();
        documentoDeVenda();
        item(QStringLiteral("000010"), 1);
        // The end carries 23:59:59 so that all of December 31 is inside. The order date and the
        // movement date set below, both 19/12/2026, fall within the period.
        banco.executar("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', "
                       "'2026-12-31 23:59:59')");
        visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("19/12/2026");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        motor->OpcaoCab = QStringLiteral("C");
    }
    void TearDown() override
    {
        // Releases the moment a test may have fixed, which would otherwise remain for the tests
        // that follow.
        relogio::fixar(QDateTime());
        ItensDigEmNfTeste::TearDown();
    }

    // Clicks "&Faturar"; the failure text of a step that is not there yet,
    // empty when the click ran to its end.
    QString faturar()
    {
        // Only EMovanta becomes text; any other exception leaves the helper and fails the test.
        try {
            motor->Faturamento().BtFatCabClick();
        } catch (const EMovanta& e) {
            return e.Message();
        }
        return {};
    }
    bool botaoFaturarHabilitado() const { return visao.Habilitado(QStringLiteral("BtFatCab")); }

    FormularioFaturaFalso fatura;
    SessaoDeTeste caixa{QStringLiteral("01"), QStringLiteral("CAIX")};
};

// Has accented letters in UTF-8, so it must be read with fromUtf8; a Latin-1 reading would never
// match the message.
constexpr char kNaoImplementada[] = "Rotina não implementada!";

// One refusal and how to provoke it. prepara is a plain function pointer, so its lambda can
// capture nothing and gets the fixture as an argument; that is why the fixture makes motor, visao
// and its helpers public.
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
    caso.prepara(*this);
    // Registered before the click, so that a click which got past the refusal would leave its
    // calls in fatura, where the last check finds them.
    Registro<TAbreFormularioFatura>::Substituicao registrada([this]() -> IFormularioFatura& { return fatura; });
    // Empty because a refusal ends the click normally; a text here would mean that some step
    // raised.
    EXPECT_EQ(faturar(), QString());
    if (*caso.mensagem)
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.mensagem)));
    else
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Tests the first character: an empty string means that the case makes no claim about the
    // focus.
    if (*caso.foco)
        EXPECT_EQ(visao.foco, QLatin1String(caso.foco));
    EXPECT_TRUE(botaoFaturarHabilitado());
    // No tax document may exist yet, which shows that the click stopped before that stage.
    EXPECT_FALSE(motor->DigitacaoEmissaoNfBO);
    EXPECT_THAT(fatura.chamadas, IsEmpty());
}

// The name of each case becomes part of the test's name, so it must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    EmOrdem, RecusaDoFaturamento,
    ::testing::Values(
        CasoRecusa{"SemPedido", [](FaturamentoDigEmNf& t) { t.visao.textos[QStringLiteral("CodPedido")].clear(); }, "",
                   "BtCancelCab"},
        CasoRecusa{"InclusaoDeItemAberta", [](FaturamentoDigEmNf& t) { t.motor->OpcaoItem = QStringLiteral("I"); },
                   "Foi iniciada a inclusão de um produto na digitação da nota,\rfinalize ou cancele o procedimento "
                   "para dar continuidade.",
                   "CodProd"},
        CasoRecusa{"JaFaturado", [](FaturamentoDigEmNf& t) { t.motor->PedidoC->SetFaturado(QStringLiteral("S")); },
                   "O pedido \"000123\" já está faturado.", ""},
        CasoRecusa{"CreditoDeIcmsQuaseZero",
                   [](FaturamentoDigEmNf& t) {
                       t.operacaoCom(QStringLiteral("NOTACREDITOICMS = 1"));
                       t.motor->VendaAtual = std::make_shared<TVendaNF>();
                       t.motor->VendaAtual->CreditoICMS = std::make_shared<TNfSaidcCreditoICMS>();
                       // Not zero, yet still refused as missing: the credit is compared with a
                       // small tolerance and not with exact zero.
                       t.motor->VendaAtual->CreditoICMS->SetValor_Credito_ICMS(0.0005);
                   },
                   "É obrigatório informar os dados do crédito de ICMS.", ""},
        CasoRecusa{"UsuarioSemAutorizacao",
                   [](FaturamentoDigEmNf& t) { t.usuariosQueFaturam(QStringLiteral("/CAIXA/")); },
                   "Este usuário não tem autorização para faturar NF's.", ""}),
    [](const ::testing::TestParamInfo<CasoRecusa>& Info) { return std::string(Info.param.nome); });

// The clerk out of the cash period is told the period and nothing else runs.
TEST_F(FaturamentoDigEmNf, ForaDoPeriodoDoCaixaMostraOPeriodo)
{
    // Five days past the end of the period, 31/12/2026. Only the order's date moves; the movement
    // date stays inside.
    visao.textos[QStringLiteral("DataPedido")] = QStringLiteral("05/01/2027");
    EXPECT_EQ(faturar(), QString());
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
    // The header is still in consultation and the items were not entered, so the refusal left the
    // form's state as it was.
    EXPECT_EQ(motor->OpcaoCab, QStringLiteral("C"));
    EXPECT_FALSE(motor->EmItens);
}

// The parameter is the number of seconds beyond the 60 days.
class CTeDaAnulacao : public FaturamentoDigEmNf, public ::testing::WithParamInterface<int> {};

// The CT-e of a freight annulment may be at most 60 days old, to the second.
TEST_P(CTeDaAnulacao, SessentaDiasNoMaximo)
{
    const int segundosAlem = GetParam();
    const QDateTime agora(QDate(2026, 12, 19), QTime(10, 0, 0));
    const QString recusa = QStringLiteral("O CT-e selecionado foi emitido há mais de 60 dias.");
    // The age is measured from this clock; with the real time the one-second limit could not be
    // tested.
    relogio::fixar(agora);
    // Changes the operation in the database only; the engine holds its own operation type, which
    // is set separately below.
    operacaoCom(QStringLiteral("TPOPERACAO = 'B', NOTAANULACAOFRETE = 1"));
    motor->TpOperacaoAtual = QStringLiteral("B");
    motor->NotaAnulada.Numero = QStringLiteral("123");
    motor->NotaAnulada.Serie = QStringLiteral("1");
    // 60 days before 19/12/2026 10:00:00 is 20/10/2026 10:00:00, still accepted; with one second
    // more it is 09:59:59 and is refused.
    motor->NotaAnulada.DataEmissao = agora.addDays(-60).addSecs(-segundosAlem);
    const QString falhou = faturar();
    if (segundosAlem > 0) {
        EXPECT_EQ(falhou, QString());
        EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    } else {
        // An accepted CT-e lets the click go on to later steps, which may stop it for other
        // reasons, so only the absence of this message is checked.
        EXPECT_THAT(dialogos.textos(), Not(Contains(recusa)));
    }
    EXPECT_TRUE(botaoFaturarHabilitado());
}

INSTANTIATE_TEST_SUITE_P(ExatosEUmSegundoAlem, CTeDaAnulacao, ::testing::Values(0, 1));

class UsuariosDoFaturamento : public FaturamentoDigEmNf,
                              public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// Only "/" characters let every user bill; otherwise the user's whole name
// must stand between slashes ("CAIX" is not "CAIXA").
TEST_P(UsuariosDoFaturamento, NomeEntreBarras)
{
    const auto [lista, recusado] = GetParam();
    const QString recusa = QStringLiteral("Este usuário não tem autorização para faturar NF's.");
    usuariosQueFaturam(QString::fromLatin1(lista));
    // The returned text is ignored: an authorised user may still meet a later step that raises,
    // and that is not what this test is about.
    faturar();
    if (recusado)
        EXPECT_THAT(dialogos.textos(), ElementsAre(recusa));
    else
        EXPECT_THAT(dialogos.textos(), Not(Contains(recusa)));
}

// "/CAIXA/" does not contain "/CAIX/" and refuses the clerk, while "/JOAO/CAIX/" does and lets him
// through. "/" and "//" name nobody and so allow everybody.
INSTANTIATE_TEST_SUITE_P(Listas, UsuariosDoFaturamento,
                         ::testing::Values(std::pair{"/CAIXA/", true}, std::pair{"/", false}, std::pair{"//", false},
                                           std::pair{"/JOAO/CAIX/", false}));

// The parameter is the value of PERMITEALTERARTPVCLIENTE: 1 stops the billing, 0 clears the sale
// type.
class TipoDeVendaDesativado : public FaturamentoDigEmNf, public ::testing::WithParamInterface<int> {};

// An inactive sale type stops billing when the customer's sale type may be
// changed; otherwise it is cleared and billing goes on.
TEST_P(TipoDeVendaDesativado, ParaOuLimpa)
{
    const int permite = GetParam();
    banco.executar("INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) VALUES ('02', 'INATIVO', 0)");
    banco.executar(QStringLiteral("UPDATE PARANF SET PERMITEALTERARTPVCLIENTE = %1").arg(permite));
    // The code goes into both boxes so that the clearing can be checked on each of them.
    visao.textos[QStringLiteral("TipoVenda")] = QStringLiteral("02");
    visao.textos[QStringLiteral("MostraTipoVenda")] = QStringLiteral("02");
    const QString falhou = faturar();
    // An ASSERT, because first() on an empty list below would not be valid.
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_EQ(dialogos.textos().first(), QStringLiteral("Tipo de venda desativado."));
    // When billing stops, the warning is the only message and the code stays for the clerk to
    // change. When it goes on, later steps may add messages, so their number is left open.
    if (permite == 1) {
        EXPECT_EQ(falhou, QString());
        EXPECT_TRUE(motor->TipoVendaRecusado);
        EXPECT_EQ(visao.Texto(QStringLiteral("TipoVenda")), QStringLiteral("02"));
        EXPECT_EQ(dialogos.textos().size(), 1);
    } else {
        EXPECT_FALSE(motor->TipoVendaRecusado);
        EXPECT_EQ(visao.Texto(QStringLiteral("TipoVenda")), QString());
        EXPECT_EQ(visao.Texto(QStringLiteral("MostraTipoVenda")), QString());
    }
    EXPECT_TRUE(botaoFaturarHabilitado());
}

INSTANTIATE_TEST_SUITE_P(PermiteAlterar, TipoDeVendaDesativado, ::testing::Values(1, 0));

// A document of a kind whose rule comes later is not billed as if it had
// passed: the click raises and the button is enabled again.
TEST_F(FaturamentoDigEmNf, RegraAindaAusenteNaoPassaEmSilencio)
{
    operacaoCom(QStringLiteral("FATURAMENTOENTREGAFUTURA = 2"));
    // Unlike a refusal, the failure comes out of the click as an exception, so its text is in the
    // returned value.
    EXPECT_EQ(faturar(), QString::fromUtf8(kNaoImplementada));
    // The button has to be enabled again even when the click ends by an exception.
    EXPECT_TRUE(botaoFaturarHabilitado());
    EXPECT_FALSE(motor->DigitacaoEmissaoNfBO);
}

}  // namespace
