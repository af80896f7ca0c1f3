/*
 * Drives the engine's tax retention handlers through fake views and dialogs and checks the form
 * fields, the sale and the messages they leave. One fixture covers retentions typed in by the
 * clerk: a click opens the dialog, its answer is stored in the sale, and the withheld total and
 * the payment forms follow from it. The other covers service orders, whose ISS, PIS/COFINS/CSLL
 * and IRRF are worked out from the item rows, the parameters and the customer. Both prepare the
 * order before creating the engine, and after changing a parameter table they drop the
 * TParametrosBO instance so that the new values are read.
 */
#include "core/funcoes/excecao.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_taxes_retencoes_fatura_test {

using namespace Qt::StringLiterals;
using testing::ElementsAre;

namespace {

// The retention dialog as the clerk fills it: the record it gives back.
class DialogoRetencoes : public IDialogosFatura {
public:
    // Keeps what the engine passed so that a test can compare it after the click, and returns the
    // prepared answer. An empty answer stands for a dialog that gives back no retentions. The
    // Reservado argument is kept as percINSS because the engine passes the rate of the edINSS
    // field in it.
    std::optional<TRetencoesimpostosprodutos> InformarRetencoesImpostos(
        const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
        double ValorNota, double Reservado, double AliqIRRFCidade) override
    {
        ++chamadas;
        recebidas = Retencoes;
        venda = Venda;
        cliente = Cliente;
        aliquotaIRRF = AliqIRRFCidade;
        percINSS = Reservado;
        valorNota = ValorNota;
        return resposta;
    }
    // Writes the deduction straight into the sales it receives. The pointers refer to the engine's
    // own documents, so the values are there when the handler goes on after the dialog.
    void InformarDeducoesISS(const QList<TVendaNF*>& Vendas) override
    {
        vendasDeducao = Vendas;
        for (TVendaNF* v : Vendas) {
            v->VlrDeducaoBaseIss = 30;
            v->NumNotaRemessaProduto = u"00000005"_s;
            v->SerieNfRemessaProduto = u"U"_s;
        }
    }
    std::optional<TRetencoesimpostosprodutos> resposta;
    std::optional<TRetencoesimpostosprodutos> recebidas;
    TVendaNF* venda = nullptr;
    const TCliente* cliente = nullptr;
    QList<TVendaNF*> vendasDeducao;
    // Starting at -1 separates a value that was not passed from a genuine 0.
    double aliquotaIRRF = -1, percINSS = -1, valorNota = -1;
    int chamadas = 0;
};

// Sets three taxes and leaves the others alone, so the total the engine shows is their sum: 10, 5
// and 10 give 25,00.
TRetencoesimpostosprodutos retencoes(double Irrf, double Pis, double Cofins)
{
    TRetencoesimpostosprodutos r;
    r.SetVlrIrrf(Irrf);
    r.SetVlrPis(Pis);
    r.SetVlrCofins(Cofins);
    return r;
}

// Fixture for the typed-in retentions: one order, an invoice of 100,00, nothing withheld and no
// payment form yet. The tests start from these texts because the handlers read the figures from
// the view.
class RetencoesInformadas : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        // The engine takes ownership of the operation it is given, so it gets a changed copy and
        // entrada.cdOperc stays as it was. The flag makes the operation use payment forms, which
        // the retention click has to keep in step.
        auto op = std::make_unique<TCdoperc>(*entrada.cdOperc);
        op->SetUsaformadepagamento(u"S"_s);
        motor->DefinirCdOperc(std::move(op));
        visao.DefinirTexto(u"ValorNotaFiscal"_s, u"100,00"_s);
        visao.DefinirTexto(u"Retencoes"_s, u"0,00"_s);
        visao.DefinirTexto(u"TotalFormasPagamento"_s, u"0,00"_s);
    }
    void exibeIRRFComoDesconto(int Valor)
    {
        banco.executar(u"UPDATE PARANF SET EXIBEIRRFCOMODESCONTODANFE = %1"_s.arg(Valor));
        // The parameters are held in one shared instance; dropping it makes the next use read the
        // row just updated.
        TParametrosBO::destruirInstancia();
    }
    DialogoRetencoes dialogo;
    // Declared after the dialog it points to, so it is destroyed first and the registration does
    // not outlive the dialog.
    Registro<IDialogosFatura>::Substituicao registro{&dialogo};
};

// Follows one answer of 10 + 5 + 10 through the click. The first time the dialog receives no
// earlier retentions; afterwards the sale holds the answer and the form shows 25,00, with the IRRF
// of 10,00 also in its own field.
TEST_F(RetencoesInformadas, IRRFShownAsADiscountLeavesThePaymentFormsNothingToCover)
{
    exibeIRRFComoDesconto(1);
    dialogo.resposta = retencoes(10, 5, 10);
    visao.DefinirTexto(u"edINSS"_s, u"11,00"_s);
    motor->Impostos().btnInfRetImpostosClick();
    EXPECT_EQ(dialogo.chamadas, 1);
    EXPECT_FALSE(dialogo.recebidas.has_value());
    EXPECT_DOUBLE_EQ(dialogo.percINSS, 11);
    EXPECT_DOUBLE_EQ(dialogo.valorNota, 100);
    EXPECT_EQ(dialogo.venda, entrada.venda.get());
    EXPECT_EQ(dialogo.cliente, entrada.cliente.get());
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"25,00"_s);
    EXPECT_EQ(visao.Texto(u"edtRetIRRF"_s), u"10,00"_s);
    ASSERT_TRUE(entrada.venda->RetencoesImpostosProdutos);
    EXPECT_DOUBLE_EQ(entrada.venda->RetencoesImpostosProdutos->GetVlrIrrf(), 10);

    // The payment forms cover the invoice less 15,00: the IRRF is already
    // out of the invoice value, the other 15,00 are withheld.
    const double valorNota = 100, formasPagamento = valorNota - 15;
    EXPECT_DOUBLE_EQ(motor->Impostos().FIRRFComoDesconto(), 10);
    // With forms of 85,00 the gap to the invoice is 15,00, and the deducted retentions must equal
    // it exactly: 25,00 less the 10,00 of IRRF.
    EXPECT_NEAR(valorNota - formasPagamento - motor->Impostos().FRetencoesDeduzidasPagamento(), 0, 0.001);

    // Without the DANFE discount the whole 25,00 is deducted.
    exibeIRRFComoDesconto(0);
    EXPECT_DOUBLE_EQ(motor->Impostos().FRetencoesDeduzidasPagamento(), 25);
}

// A changed withheld total alters the net value, so payment forms already given no longer fit. The
// click then warns, empties the payment term, sets the amounts back to zero and enables the button
// to enter them again, while the form keeps its order code.
TEST_F(RetencoesInformadas, NewRetentionsAfterThePaymentFormsAskForThemAgain)
{
    int totais = 0, resumos = 0;
    // The callbacks are copied, two are replaced by counters and the set is handed back, so the
    // remaining ones keep working.
    TImpostosFatura::TVizinhos vizinhos = motor->Impostos().Vizinhos();
    vizinhos.FAtualizaTotaisNota = [&] { ++totais; };
    vizinhos.PMostraResumoFormasPagamento = [&] { ++resumos; };
    motor->Impostos().DefinirVizinhos(vizinhos);
    entrada.campos.CodPrazo = u"001"_s;
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    motor->Financeiro().FFormaPagamento()->CodPedido = u"00000001"_s;
    motor->Financeiro().FFormaPagamento()->ValorDinheiro = 100;
    visao.DefinirTexto(u"TotalFormasPagamento"_s, u"100,00"_s);
    dialogo.resposta = retencoes(10, 5, 10);
    motor->Impostos().btnInfRetImpostosClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Houve alteração do valor líquido para a nota.\rAs formas de "
                                               "pagamento deverão ser informadas novamente."_s));
    EXPECT_TRUE(entrada.campos.CodPrazo.isEmpty());
    EXPECT_DOUBLE_EQ(motor->Financeiro().FFormaPagamento()->ValorDinheiro, 0);
    EXPECT_EQ(motor->Financeiro().FFormaPagamento()->CodPedido, u"00000001"_s);
    EXPECT_TRUE(visao.Habilitado(u"btnFormaPagamento"_s));
    EXPECT_FALSE(visao.Visivel(u"sbInformacaoPrazo"_s));
    EXPECT_EQ(visao.Texto(u"edtRetIRRF"_s), QString());  // the DANFE shows no IRRF discount
    EXPECT_EQ(totais, 1);
    EXPECT_EQ(resumos, 1);

    // The same retentions again keep the payment forms.
    dialogos.limpar();
    entrada.campos.CodPrazo = u"001"_s;
    // The dialog now receives the stored retentions. As its answer is the same 25,00, the term
    // survives and no summary is shown, but the totals are refreshed again: two refreshes against
    // one summary.
    motor->Impostos().btnInfRetImpostosClick();
    EXPECT_TRUE(dialogo.recebidas.has_value());
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_EQ(entrada.campos.CodPrazo, u"001"_s);
    EXPECT_EQ(totais, 2);
    EXPECT_EQ(resumos, 1);

    // None left: nothing withheld.
    dialogo.resposta.reset();
    motor->Impostos().btnInfRetImpostosClick();
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"0,00"_s);
    EXPECT_FALSE(entrada.venda->RetencoesImpostosProdutos);
}

// With services alone on an NFS-e the click ends in a message before the dialog is reached, which
// the call count of 0 proves.
TEST_F(RetencoesInformadas, AServicesOnlyNFSeRefusesManualRetentions)
{
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S'"_s);
    definirUsaNFSe(*motor, true);
    motor->Impostos().btnInfRetImpostosClick();
    EXPECT_EQ(dialogo.chamadas, 0);
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(u"Para a emissão de NFS-e, as retenções de impostos são realizadas "
                                                "automaticamente"_s));
    EXPECT_TRUE(dialogos.textos()[0].endsWith(u"serviço(s).\r\rPara conferir os valores gerados, use o botão "
                                              "\"Detalhes das retenções\", localizado ao lado do campo "
                                              "\"Retenções\"."_s));
}

TEST_F(RetencoesInformadas, WithoutTheDialogNothingChanges)
{
    // Replaces the fixture's dialog by none within this test. The handler must throw before it
    // touches the form, so the 7,00 written beforehand has to survive.
    Registro<IDialogosFatura>::Substituicao nenhum{nullptr};
    visao.DefinirTexto(u"Retencoes"_s, u"7,00"_s);
    EXPECT_THROW(motor->Impostos().btnInfRetImpostosClick(), EMovanta);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"7,00"_s);
}

TEST_F(RetencoesInformadas, ISSBaseDeductionsRecomputeTheDocument)
{
    TVendaNF& venda = *entrada.venda;
    // The total differs on purpose from the 100,00 the fixture put in the view: reading 123,45
    // afterwards proves that the field was filled again from the document.
    venda.TotalNF = 123.45;  // as the totals refresh left it
    motor->Impostos().btnDeducaoBaseISSClick();
    // Comparing addresses shows that the dialog gets the sale itself and not a copy; otherwise its
    // deduction of 30 would be lost.
    EXPECT_EQ(dialogo.vendasDeducao, QList<TVendaNF*>{&venda});
    EXPECT_NE(venda.TipoNota, 1);  // goods: the invoice total
    EXPECT_DOUBLE_EQ(venda.VlrDeducaoBaseIss, 30);
    EXPECT_EQ(venda.NumNotaRemessaProduto, u"00000005"_s);
    EXPECT_EQ(venda.SerieNfRemessaProduto, u"U"_s);
    EXPECT_EQ(visao.Texto(u"ValorNotaFiscal"_s), u"123,45"_s);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"0,00"_s);
}

TEST_F(RetencoesInformadas, INSSRateChecks)
{
    // Each row gives the text typed, whether withheld INSS is asked for, the answer, the message
    // and the text left behind. Exactly 100 passes and 100,01 is refused but stays for correction;
    // with INSS not asked for, the same 100,01 passes. A negative rate is refused and replaced by
    // 0,00, and an empty one is accepted as 0,00.
    const struct {
        QString texto;
        bool solicita, aceita;
        QString mensagem, fica;
    } casos[] = {
        {u"100"_s, true, true, {}, u"100"_s},
        {u"100,01"_s, true, false, u"O percentual de INSS não pode ser maior que 100%."_s, u"100,01"_s},
        {u"100,01"_s, false, true, {}, u"100,01"_s},
        {u"-5"_s, true, false, u"O percentual não pode ser negativo."_s, u"0,00"_s},
        {u""_s, true, true, {}, u"0,00"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        dialogos.limpar();
        definirSolicitaInssRetido(*motor, c.solicita);
        visao.DefinirTexto(u"edINSS"_s, c.texto);
        // Must come before the other two checks, since the message and the corrected text are side
        // effects of this call.
        EXPECT_EQ(motor->Impostos().FValidaPercentualINSS(), c.aceita);
        EXPECT_EQ(dialogos.textos(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        EXPECT_EQ(visao.Texto(u"edINSS"_s), c.fica);
    }
}

// The same negative rate is left twice, first with key 9 and then with 13, which is Enter. Only
// the second reports it, so the first exit must have left -5 in place. The freight check and then
// the totals run both times, even after the rate was refused.
TEST_F(RetencoesInformadas, LeavingTheINSSRateChecksItOnlyAfterEnter)
{
    QStringList chamadas;
    TImpostosFatura::TVizinhos vizinhos = motor->Impostos().Vizinhos();
    vizinhos.FValidaFreteDesconto = [&](const QString& Sender) {
        chamadas << u"frete "_s + Sender;
        return true;
    };
    vizinhos.FAtualizaTotaisNota = [&] { chamadas << u"totais"_s; };
    motor->Impostos().DefinirVizinhos(vizinhos);
    visao.DefinirTexto(u"edINSS"_s, u"-5"_s);
    motor->Preparacao().DefinirUltimaTecla(9);
    motor->Impostos().edINSSExit();
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_THAT(chamadas, ElementsAre(u"frete edINSS"_s, u"totais"_s));

    chamadas.clear();
    motor->Preparacao().DefinirUltimaTecla(13);
    motor->Impostos().edINSSExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O percentual não pode ser negativo."_s));
    EXPECT_THAT(chamadas, ElementsAre(u"frete edINSS"_s, u"totais"_s));
}

// The detail button puts a heading before the sale's stored text, and a new series reaches the
// numbering at once. The key filter lets digits through together with the control codes 8 and 13,
// without which backspace and Enter would be blocked.
TEST_F(RetencoesInformadas, DetailSeriesAndConstructionKeys)
{
    entrada.venda->TextoRetencoes = u"ISS 5%: 5,00"_s;
    motor->Impostos().btnRetencoesClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Detalhes das retenções.\r\n\r\nISS 5%: 5,00"_s));

    visao.DefinirTexto(u"CbSerieNFse"_s, u"A1"_s);
    motor->Impostos().CbSerieNFseChange();
    EXPECT_EQ(motor->Numeracao().SerieAtual(), u"A1"_s);

    for (QChar c : {QChar(u'0'), QChar(u'9'), QChar(8), QChar(13)})
        EXPECT_TRUE(TImpostosFatura::edtNumeroArtKeyPress(c)) << int(c.unicode());
    for (QChar c : {QChar(u'A'), QChar(u'-'), QChar(u' '), QChar(u'/')})
        EXPECT_FALSE(TImpostosFatura::edtNumeroArtKeyPress(c)) << int(c.unicode());
}

// A service order: two services of 100,00 (ISS 5%) and 200,00 (ISS 2%) for
// a company that withholds everything, on a service operation of a branch
// that withholds ISS; PIS 0,65%, COFINS 3%, CSLL 1%, IRRF 1,5%.
class RetencoesServico : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        MotorFaturaTeste::SetUp();
        pedido(2);
        banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S'"_s);
        banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 5, TOTALRATEADO = 100 WHERE CODPROD = '000001'"_s);
        banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 2, TOTALRATEADO = 200 WHERE CODPROD = '000002'"_s);
        banco.executar(u"UPDATE PARATLM SET PERCPIS = 0.65, PERCCOFINS = 3, PERCCSLL = 1, ALIQIRRF = 1.5, "
                       "VLRMINIMOIRRF = 0, VLRMINPISCOFINS = 0"_s);
        banco.executar(u"UPDATE FILIAIS SET GERARETENCAOISS = 1"_s);
        TParametrosBO::destruirInstancia();
        // The product type exists in the table and in the items already loaded, so both are set to
        // service; otherwise code reading one would see goods and code reading the other services.
        for (const auto& item : entrada.venda->vItens->Itens())
            item->GetProduto()->SetTipoprod(u"S"_s);
        entrada.tpOperacao = u"1"_s;
        cliente().SetRetemiss(u"S"_s);
        cliente().SetRetempisconfis(u"S"_s);
        cliente().SetOptantesimples(u"N"_s);
        cliente().SetPessoa_fj(u"J"_s);
        criaMotor();
        motor->DefinirCdOperc(std::make_unique<TCdoperc>(*entrada.cdOperc));
        visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
        visao.DefinirTexto(u"NumOrdem"_s, u"00000001"_s);
    }
    TCliente& cliente() { return *entrada.cliente; }
    // Reads the parameters afresh, recalculates and returns a reference to the engine's own
    // result. A later recalculation can change what that reference shows, so compare the figures
    // before the next call.
    const TRetencoesServico& calcula()
    {
        TParametrosBO::destruirInstancia();
        motor->Impostos().PRecalculaRetencoesServico();
        return motor->Impostos().RetencoesServico();
    }
};

// The ISS is 100,00 x 5% + 200,00 x 2% = 9,00. The other taxes take the base of 300,00: PIS 1,95,
// COFINS 9,00 and CSLL 3,00 are withheld together as 13,95, and IRRF is 4,50. The field shows 9,00
// + 13,95 + 4,50 = 27,45, or 0,00 when the update is called with false.
TEST_F(RetencoesServico, WithheldValuesOfTheServiceItems)
{
    const TRetencoesServico& r = calcula();
    EXPECT_DOUBLE_EQ(r.BaseISS, 300);
    EXPECT_DOUBLE_EQ(r.ValorISS, 9);
    EXPECT_EQ(r.AliquotasISS, u"5/2/"_s);
    EXPECT_DOUBLE_EQ(r.TotalPis, 1.95);
    EXPECT_DOUBLE_EQ(r.TotalCofins, 9);
    EXPECT_DOUBLE_EQ(r.TotalCSLL, 3);
    EXPECT_DOUBLE_EQ(r.BasePisCofins, 300);
    EXPECT_NEAR(r.PisCofinsCsllRetidos, 13.95, 1e-9);
    EXPECT_DOUBLE_EQ(r.ValorIRRF, 4.5);

    // The additional data read the same figures.
    EXPECT_DOUBLE_EQ(motor->Textos().Vizinhos().ValorIRRFRetido(), 4.5);
    EXPECT_DOUBLE_EQ(motor->Textos().Vizinhos().ValorISSRetido(), 9);
    EXPECT_NEAR(motor->Textos().Vizinhos().ValorPisCofinsCsllRetido(), 13.95, 1e-9);

    motor->Impostos().PAtualizaRetencoes(true);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"27,45"_s);
    EXPECT_TRUE(visao.Habilitado(u"lbRetencoes"_s));
    EXPECT_FALSE(visao.Habilitado(u"btnRetencoes"_s));
    motor->Impostos().PAtualizaRetencoes(false);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"0,00"_s);
    EXPECT_FALSE(visao.Habilitado(u"lbRetencoes"_s));
}

TEST_F(RetencoesServico, EdgeCasesOfTheOrder)
{
    // Each row changes one condition of the order and gives the expected ISS, IRRF, PIS total,
    // joint PIS/COFINS/CSLL retention, rate list and field text. A service without ISS rate leaves
    // the bases: 100,00 remain, so 5,00 + 4,65 = 9,65. Below the minimums PIS is still computed as
    // 1,95, but nothing of the group is withheld and the ISS of 9,00 stands alone.
    struct Caso {
        const char* nome;
        std::function<void()> ajuste;
        double iss, irrf, pis, retidos;
        QString aliquotas, retencoes;
    } casos[] = {
        {"goods and services mixed",
         [&] { banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'R' WHERE CODPROD = '000002'"_s); }, 0, 0, 0, 0, {},
         u"0,00"_s},
        {"a service without ISS rate",
         [&] { banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 0 WHERE CODPROD = '000002'"_s); }, 5, 0, 0.65, 4.65,
         u"5/"_s, u"9,65"_s},
        {"a Simples customer", [&] { cliente().SetOptantesimples(u"S"_s); }, 9, 0, 0, 0, u"5/2/"_s, u"9,00"_s},
        {"below the minimums",
         [&] { banco.executar(u"UPDATE PARATLM SET VLRMINIMOIRRF = 10, VLRMINPISCOFINS = 20"_s); }, 9, 0, 1.95, 0,
         u"5/2/"_s, u"9,00"_s},
        {"rates longer than seven characters",
         [&] {
             // The rate list is cut at seven characters, so 2,5 and 3,75 end as "2,5/3,7". The
             // amounts use the full rates: 100,00 x 2,5% + 200,00 x 3,75% = 10,00, and with 4,50
             // and 13,95 the field shows 28,45.
             banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 2.5 WHERE CODPROD = '000001'"_s);
             banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 3.75 WHERE CODPROD = '000002'"_s);
         },
         10, 4.5, 1.95, 13.95, u"2,5/3,7"_s, u"28,45"_s},
        {"Emitir NF cleared", [&] { visao.DefinirTexto(u"CheckImprimir"_s, u"N"_s); }, 0, 0, 0, 0, {}, {}},
        {"an NFS-e", [&] { definirUsaNFSe(*motor, true); }, 0, 0, 0, 0, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Whatever a case may have changed is put back before the next adjustment runs, so a row
        // does not depend on those above it. A new row that touches another setting needs its
        // reset here as well.
        banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'S'"_s);
        banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 5 WHERE CODPROD = '000001'"_s);
        banco.executar(u"UPDATE PEDIDOI SET ALIQISS = 2 WHERE CODPROD = '000002'"_s);
        banco.executar(u"UPDATE PARATLM SET VLRMINIMOIRRF = 0, VLRMINPISCOFINS = 0"_s);
        cliente().SetOptantesimples(u"N"_s);
        visao.DefinirTexto(u"CheckImprimir"_s, u"S"_s);
        definirUsaNFSe(*motor, false);
        c.ajuste();
        const TRetencoesServico& r = calcula();
        EXPECT_DOUBLE_EQ(r.ValorISS, c.iss);
        EXPECT_DOUBLE_EQ(r.ValorIRRF, c.irrf);
        EXPECT_NEAR(r.TotalPis, c.pis, 1e-9);
        EXPECT_NEAR(r.PisCofinsCsllRetidos, c.retidos, 1e-9);
        EXPECT_EQ(r.AliquotasISS, c.aliquotas);
        // Rows without an expected text check the calculation alone.
        if (!c.retencoes.isEmpty()) {
            motor->Impostos().PAtualizaRetencoes(true);
            EXPECT_EQ(visao.Texto(u"Retencoes"_s), c.retencoes);
        }
    }
}

// The item mix is 2 for services, 3 for both kinds, 1 for goods and 0 for an order without items.
// The product type comes from the table, which is why an UPDATE is enough to change the answer,
// while the rows come from entrada.pedidoI. An operation of type 2 withholds no PIS/COFINS.
TEST_F(RetencoesServico, ItemMixAndPISCOFINSOfTheCustomer)
{
    EXPECT_EQ(motor->Impostos().FTipoItensPedido(), 2);
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'R' WHERE CODPROD = '000002'"_s);
    EXPECT_EQ(motor->Impostos().FTipoItensPedido(), 3);
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'R'"_s);
    EXPECT_EQ(motor->Impostos().FTipoItensPedido(), 1);
    entrada.pedidoI.clear();
    EXPECT_EQ(motor->Impostos().FTipoItensPedido(), 0);

    EXPECT_TRUE(motor->Impostos().FRetemPisCofins(true));
    cliente().SetCodsegmento(u"0001"_s);
    EXPECT_FALSE(motor->Impostos().FRetemPisCofins(false));
    entrada.tpOperacao = u"2"_s;
    EXPECT_FALSE(motor->Impostos().FRetemPisCofins(true));
}

TEST_F(RetencoesServico, GoodsOperationsShowTheInformedRetentions)
{
    entrada.tpOperacao = u"2"_s;
    banco.executar(u"UPDATE PRODUTO SET TIPOPROD = 'R' WHERE CODPROD = '000002'"_s);
    // The sale shares ownership of the record, and on a goods operation the field is the sum of
    // its values, not a calculation from the items.
    entrada.venda->RetencoesImpostosProdutos = std::make_shared<TRetencoesimpostosprodutos>(retencoes(10, 5, 10));
    motor->Impostos().PAtualizaRetencoes(true);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"25,00"_s);

    // A service operation outside the federal district with goods and
    // services mixed shows none.
    entrada.tpOperacao = u"1"_s;
    motor->Impostos().PAtualizaRetencoes(true);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"0,00"_s);
}

TEST_F(RetencoesServico, AnNFSeShowsTheDocumentsRetentions)
{
    definirUsaNFSe(*motor, true);
    TItem* item = entrada.venda->vItens->GetItem(0);
    // On an NFS-e the field follows the taxes held by the document's items, so changing one IRRF
    // value is enough. The details button follows it too: enabled at 7,00 and disabled at zero.
    item->GetImpostos()->GetIRRF()->SetValor(7);
    motor->Impostos().PAtualizaRetencoes(true);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"7,00"_s);
    EXPECT_TRUE(visao.Habilitado(u"btnRetencoes"_s));

    item->GetImpostos()->GetIRRF()->SetValor(0);
    motor->Impostos().PAtualizaRetencoes(true);
    EXPECT_EQ(visao.Texto(u"Retencoes"_s), u"0,00"_s);
    EXPECT_FALSE(visao.Habilitado(u"btnRetencoes"_s));
}

TEST_F(RetencoesServico, ServicesWithoutISSRateAreConfirmed)
{
    // The rates are cleared on the loaded rows, not in the table, because the check takes its
    // items from there. Both products then appear in the question.
    for (TPedidoi& i : entrada.pedidoI)
        i.SetAliqiss(0);
    const QString pergunta = u"Existe(m) serviço(s) com a alíquota de ISS zerada. Deseja continuar?.\r Abaixo o(s) "
                             "código(s) do(s) serviço(s):\n\r000001,000002."_s;
    dialogos.responder(true);
    EXPECT_TRUE(motor->Impostos().FConfirmaAliquotaISSZerada());
    dialogos.responder(false);
    EXPECT_FALSE(motor->Impostos().FConfirmaAliquotaISSZerada());
    EXPECT_THAT(dialogos.textos(), ElementsAre(pergunta, pergunta));

    dialogos.limpar();
    // This imported order type is accepted without a question. It is cleared again afterwards so
    // that the next exemption is tested on its own.
    entrada.pedidoC->SetTipopedidoimportado(u"56"_s);
    EXPECT_TRUE(motor->Impostos().FConfirmaAliquotaISSZerada());
    entrada.pedidoC->SetTipopedidoimportado(QString());

    // An NFS-e of the federal district outside the Simples, for a customer
    // that does not withhold ISS.
    banco.executar(u"UPDATE OR INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('00009', "
                   "'BRASILIA', 'DF', '5300108') MATCHING (CODCIDADE)"_s);
    banco.executar(u"UPDATE FILIAIS SET CODCIDADE = '00009', REGIMETRIBUTARIO = 'N'"_s);
    entrada.venda->TipoNota = 1;
    entrada.cliente->SetRetemiss(u"N"_s);
    EXPECT_TRUE(motor->Impostos().FConfirmaAliquotaISSZerada());

    visao.DefinirTexto(u"CheckImprimir"_s, u"N"_s);
    // Taking the sale back from NFS-e ends the previous exemption, so the cleared "Emitir NF" has
    // to account for the silence. The empty message list covers all three exemptions, since it was
    // last cleared before the first.
    entrada.venda->TipoNota = 0;
    EXPECT_TRUE(motor->Impostos().FConfirmaAliquotaISSZerada());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_issuing_taxes_retencoes_fatura_test
