/*
 * Checks how the invoice total and the fields around it are worked out: freight and its ICMS,
 * reduced-base relief, discounts, IPI, transport data, retentions and the previews. Tests first
 * complete the scenario, then call prepara, which creates the order and the engine, and then write
 * the view's fields and call a handler or the refresh. The engine reads those fields, updates
 * sale, document and order row, and writes the results back to the same view. Many tests therefore
 * repeat a call, to show that an adjustment replaces the earlier one and does not pile up.
 */
#include "access/sessao/sessao.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "invoicing/issuing/motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_taxes_totais_fatura_test {

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TotaisFatura : public MotorFaturaTeste {
protected:
    TTotaisFatura& totais() { return motor->Totais(); }
    // Numbers go in and out in the Brazilian format with two decimals. A missing or unreadable
    // field reads as 0 in valor, so tests that must tell an emptied field from 0,00 compare the
    // text itself.
    void texto(const QString& Controle, double Valor) { visao.textos[Controle] = formatoBR::numero(Valor, 2); }
    double valor(const QString& Controle) { return formatoBR::lerNumero(visao.textos.value(Controle)).value_or(0); }
    double noBanco(const QString& Sql) { return banco.valor(Sql).toDouble(); }
    // An order of Itens items whose customer lives in UfCliente (the
    // branch is in "SP"), billed on the screen as the test sets it.
    void prepara(int Itens = 2, const QString& UfCliente = u"SP"_s, double AliqCliente = 18)
    {
        // The scenario has to be filled before pedido, which builds the order from it; a test that
        // adds operation fields must likewise do so before calling prepara.
        cenario.ufCliente = UfCliente;
        cenario.aliqIcmsCliente = AliqCliente;
        pedido(Itens);
        TSessao::get()->DefineFilial(u"01"_s);
        criaMotor();
        // Names the order the engine works on. The charges and discounts then start at 0,00, so
        // the amounts a test expects come from its own entries.
        visao.textos[u"NumOrdem"_s] = u"00000001"_s;
        for (const QString& c : {u"Frete"_s, u"OutrasDespesas"_s, u"DescontoVlr"_s, u"DescontoPerc"_s, u"Seguro"_s})
            texto(c, 0);
    }
    // "Emitir NF" marked, series D.
    void serieD()
    {
        visao.textos[u"CheckImprimir"_s] = u"S"_s;
        visao.indices[u"rgTipoNota"_s] = 1;
    }
    // The same with freight by third parties.
    void serieDAutonomo(double Frete)
    {
        serieD();
        visao.indices[u"TipoFrete"_s] = 2;
        texto(u"Frete"_s, Frete);
    }
};

// --- ICMS on freight of series D --------------------------------------------

TEST_F(TotaisFatura, SeriesDFreightToAnotherStateTaxesEightyPercentAndARerunReplacesIt)
{
    // Freight of 1.000,00 is taxed on 80%: 800,00 x 12% = 96,00, added to the clerk's 5,00. The
    // relief of the two items, 2 x 1,62 = 3,24, goes into the discount. On the second round 197,00
    // or 6,48 would mean that the earlier amounts had not been taken out first.
    prepara(2, u"MG"_s, 12);
    serieDAutonomo(1000);
    texto(u"OutrasDespesas"_s, 5);  // the clerk's own value
    // Each item: 1 x 10,00 at 18% on a base of 10%: relief 0,9 x 0,18 x 10.
    for (int vez = 0; vez < 2; ++vez) {
        totais().PCalculaICMSFreteAutonomo();
        EXPECT_DOUBLE_EQ(totais().FreteICMSSerieD(), 96.0);
        EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 101.0);
        EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 3.24);
        EXPECT_THAT(visao.linhas[u"DadosAdic"_s],
                    ElementsAre(TTotaisFatura::Texto08C, u"ICMS dispensado: R$ 3,24 na op. ICMS frete 800,00 x 12%"_s));
    }

    // Within the state nothing is computed and nothing removed yet.
    entrada.cliente->SetEstado(u"SP"_s);
    totais().PCalculaICMSFreteAutonomo();
    EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 101.0);

    // Another freight type gives both adjustments back and drops the text.
    visao.indices[u"TipoFrete"_s] = 0;
    // The clerk's 5,00 must remain. The engine therefore has to take out exactly what it added and
    // not simply clear the field.
    totais().PCalculaICMSFreteAutonomo();
    EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 5.0);
    EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 0.0);
    EXPECT_THAT(visao.linhas[u"DadosAdic"_s], IsEmpty());
}

TEST_F(TotaisFatura, TheAutonomousFreightIcmsIsCountedOnceWhateverTheSeries)
{
    // Two routes can compute the same 96,00 of freight ICMS, the form's series D calculation and
    // the tax run. Whichever applies, the field must show 96,00 and not 192,00.
    prepara(2, u"MG"_s, 12);
    // The tax run reduces the freight base of the items marked "S".
    banco.executar(u"UPDATE PRODUTODETALHE SET REDUZBCICMSFRETE = 'S'"_s);
    // The loaded products need the mark too, because the tax run works on the sale's items while
    // the UPDATE reaches the table alone.
    for (const auto& item : entrada.venda->vItens->Itens())
        item->GetProduto()->GetProdutodetalhe()->SetReduzbcicmsfrete(u"S"_s);
    serieDAutonomo(1000);
    // The texts' rebuild runs the freight check and the refresh, whose tax
    // run computes the same ICMS for the items: series D keeps the form's.
    motor->Textos().PMontaDadosAdicionais(true);
    EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 96.0);
    EXPECT_TRUE(visao.linhas[u"DadosAdic"_s].contains(TTotaisFatura::Texto08C));
    ASSERT_TRUE(totais().FAtualizaTotaisNota());
    EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 96.0);

    // A single series takes the tax run's, replaced at each refresh.
    visao.indices[u"rgTipoNota"_s] = 0;
    totais().PCalculaICMSFreteAutonomo();
    // Cleared so that the 96,00 found next can come from nothing but the tax run.
    texto(u"OutrasDespesas"_s, 0);
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(totais().FAtualizaTotaisNota());
        EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 96.0);
    }
}

TEST_F(TotaisFatura, SeriesDFreightWithAnItemWithoutReducedFreightBaseIsTaxedWhole)
{
    prepara(2, u"MG"_s, 12);
    // One item without the reduction is enough to tax the whole freight: 1.000,00 x 12% = 120,00.
    // There is then no relief and no explanatory text, and the blank line is dropped from the
    // additional data.
    banco.executar(u"UPDATE PRODUTODETALHE SET REDUZBCICMSFRETE = 'N' WHERE CODPROD = '000002'"_s);
    serieDAutonomo(1000);
    visao.linhas[u"DadosAdic"_s] = {u"Pedido: 00000001"_s, u"  "_s};
    totais().PCalculaICMSFreteAutonomo();
    EXPECT_DOUBLE_EQ(valor(u"OutrasDespesas"_s), 120.0);
    EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 0.0);
    EXPECT_THAT(visao.linhas[u"DadosAdic"_s], ElementsAre(u"Pedido: 00000001"_s));
}

TEST_F(TotaisFatura, FreightRateIsTheHighestItemRateWhenTheParameterAsks)
{
    prepara(3);
    banco.executar(u"UPDATE PARATLM SET ICMSFRETEMAIORALIQUOTA = 'S'"_s);
    banco.executar(u"UPDATE PEDIDOI SET ALIQICM = CASE SEQUENCIA WHEN 1 THEN 7 WHEN 2 THEN 12 ELSE 18 END"_s);
    // Both are outputs. Values that cannot occur show that the call wrote them, and after the
    // second call the zeros show that the 18 and 100 of the first were replaced.
    double aliquota = -1, base = -1;
    totais().PCalculaAliquotaFreteICMS(aliquota, base);
    EXPECT_DOUBLE_EQ(aliquota, 18);
    EXPECT_DOUBLE_EQ(base, 100);
    banco.executar(u"UPDATE PEDIDOI SET ALIQICM = 0"_s);
    totais().PCalculaAliquotaFreteICMS(aliquota, base);
    EXPECT_DOUBLE_EQ(aliquota, 0);
    EXPECT_DOUBLE_EQ(base, 0);
}

// --- the reduced-base relief --------------------------------------------------

TEST_F(TotaisFatura, ReliefOfAnItemByItsIcmsBase)
{
    prepara(1);
    texto(u"DescontoPerc"_s, 10);
    // A base of 61,11% leaves 38,89% untaxed: 90,00 x 38,89% x 18% = 6,30. For a person the IPI of
    // 10% is taken on the undiscounted 100,00, so the base is 100,00 and the relief 7,00. A base
    // of 100 or of 0 gives no relief.
    struct Caso {
        double baseIcm, aliqIpi;
        QString pessoa;
        double esperado;
    };
    // Net 100,00 less 10% = 90,00; a person's base takes the IPI too.
    for (const Caso& c : {Caso{100, 0, u"J"_s, 0}, Caso{0, 0, u"J"_s, 0}, Caso{61.11, 0, u"J"_s, 6.30},
                          Caso{61.11, 10, u"J"_s, 6.30}, Caso{61.11, 10, u"F"_s, 7.0}}) {
        entrada.cliente->SetPessoa_fj(c.pessoa);
        EXPECT_DOUBLE_EQ(totais().FValorICMSDispensadoItem(0, 10, c.aliqIpi, 10, c.baseIcm, 18), c.esperado)
            << c.baseIcm << " " << c.aliqIpi << " " << c.pessoa.toStdString();
    }
}

TEST_F(TotaisFatura, AppliedReliefGoesIntoTheDiscountAndComesBackWhenEmitirNFIsCleared)
{
    prepara(2);
    serieD();
    // The 16,76 is the total with the relief already taken off: 20,00 less 3,24.
    texto(u"ValorNotaFiscal"_s, 16.76);
    totais().PAplicaICMSDispensado();
    EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 3.24);
    EXPECT_DOUBLE_EQ(valor(u"edVlrIcmsRed"_s), 3.24);
    EXPECT_FALSE(visao.Habilitado(u"DescontoPerc"_s));
    EXPECT_THAT(visao.linhas[u"DadosAdic"_s], ElementsAre(u"ICMS dispensado: R$ 3,24"_s));

    // Undoing adds the 3,24 kept in edVlrIcmsRed back to the total and takes it out of the
    // discount and the text. That field is the record of what was applied.
    totais().PDesfazICMSDispensado();
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 20.0);
    EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 0.0);
    EXPECT_DOUBLE_EQ(valor(u"edVlrIcmsRed"_s), 0.0);
    EXPECT_THAT(visao.linhas[u"DadosAdic"_s], IsEmpty());
}

// The relief disables the form's discount captions ("Desc. (%)" is Label5,
// "Desc. Valor" Label13) with both discount edits.
TEST_F(TotaisFatura, TheReliefDisablesBothDiscountCaptionsAndEdits)
{
    prepara(2);
    serieD();
    texto(u"ValorNotaFiscal"_s, 16.76);
    totais().PAplicaICMSDispensado();
    for (const QString& c : {u"Label5"_s, u"Label13"_s, u"DescontoPerc"_s, u"DescontoVlr"_s})
        EXPECT_FALSE(visao.Habilitado(c)) << c.toStdString();
}

TEST_F(TotaisFatura, ClosingWritesTheDiscountWithoutTheReliefAndShowsAFailedWrite)
{
    prepara(2);
    serieD();
    // The clerk's own discount is 1,00, and applying the relief raises the field to 4,24. The
    // order row must end up with 1,00, since the relief belongs to the invoice and not to the
    // order.
    texto(u"DescontoVlr"_s, 1);
    totais().PAplicaICMSDispensado();
    // Nothing is written while a billing run holds the order.
    motor->Unidade().Executar([&] { totais().PRemoveDescontoICMSDispensado(); });
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOVLR FROM PEDIDOC"_s), 0.0);
    // The close keeps the form busy while it writes.
    motor->Execucao().DefinirFaturando(true);
    totais().PRemoveDescontoICMSDispensado();
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOVLR FROM PEDIDOC"_s), 1.0);
    EXPECT_DOUBLE_EQ(entrada.campos.DescontoVlr, 1.0);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // From here on an update of the order row raises an error. Silence thus proves that no write
    // was attempted, and the second try shows how a failed one is handled.
    banco.executar(u"CREATE EXCEPTION E_PEDIDO_FECHADO 'pedido bloqueado'"_s);
    banco.executar(u"CREATE TRIGGER T_PEDIDO_FECHADO FOR PEDIDOC BEFORE UPDATE AS BEGIN "
                   "EXCEPTION E_PEDIDO_FECHADO; END"_s);
    // The row already holds the discount without the relief: nothing is
    // written.
    const double alivio = valor(u"edVlrIcmsRed"_s);
    texto(u"DescontoVlr"_s, 1 + alivio);
    totais().PRemoveDescontoICMSDispensado();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    texto(u"DescontoVlr"_s, 2 + alivio);
    totais().PRemoveDescontoICMSDispensado();
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(u"pedido bloqueado"_s));
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOVLR FROM PEDIDOC"_s), 1.0);
    // The failed write must not leave its transaction open, or later work on this connection would
    // run inside it.
    EXPECT_FALSE(cn->InTransaction());
}

TEST_F(TotaisFatura, TheClosingTakesTheFreightReliefOutOfTheStoredDiscountOnlyWhenNamed)
{
    // The stored discount is touched only if the additional data name the freight relief. Without
    // the text the row keeps 0,00; with it the 3,24 comes off the 10,00, and 6,76 goes both to the
    // field and to the row.
    prepara(2, u"MG"_s, 12);
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    texto(u"DescontoVlr"_s, 10);
    totais().PAtualizaDescontoICMSDispensado(false);
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOVLR FROM PEDIDOC"_s), 0.0);

    visao.linhas[u"DadosAdic"_s] = {TTotaisFatura::Texto08C, u"ICMS dispensado: R$ 3,24 na op. "_s};
    totais().PAtualizaDescontoICMSDispensado(false);
    EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 6.76);
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOVLR FROM PEDIDOC"_s), 6.76);
}

// --- the discount exit ----------------------------------------------------------

TEST_F(TotaisFatura, APercentageOfAHundredIsRefusedAndCleared)
{
    prepara(2);
    // The limit itself is already refused. The handler empties the field, puts the focus back on
    // it and leaves the order row as it was.
    texto(u"DescontoPerc"_s, 100);
    totais().DescontoPercExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O desconto percentual não pode ser igual ou superior a 100%."_s));
    EXPECT_EQ(visao.textos[u"DescontoPerc"_s], QString());
    EXPECT_EQ(visao.foco, u"DescontoPerc"_s);
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOPERC FROM PEDIDOC"_s), 0.0);
}

TEST_F(TotaisFatura, AnAcceptedPercentageIsWrittenToTheOrderButNotWhileBilling)
{
    prepara(2);
    // The highest percentage with two decimals that still passes. The first exit happens during
    // billing and must not write to the order; the second stores it in the row, the loaded order
    // and the tax document, and locks the value edit.
    texto(u"DescontoPerc"_s, 99.99);
    motor->Execucao().DefinirFaturando(true);
    totais().DescontoPercExit();
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOPERC FROM PEDIDOC"_s), 0.0);

    motor->Execucao().DefinirFaturando(false);
    totais().DescontoPercExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_DOUBLE_EQ(noBanco(u"SELECT DESCONTOPERC FROM PEDIDOC"_s), 99.99);
    EXPECT_DOUBLE_EQ(entrada.pedidoC->GetDescontoperc(), 99.99);
    EXPECT_FALSE(visao.Habilitado(u"DescontoVlr"_s));
    EXPECT_DOUBLE_EQ(entrada.documento->DescontoPerc(), 99.99);
}

TEST_F(TotaisFatura, ACreditTransferNamesItsValueInWords)
{
    // The adjustment flag is part of the operation, so it is added before the order is prepared.
    cenario.operacao.append({u"NFEAJUSTE"_s, u"'1'"_s});
    prepara(1);
    definirUsaNFe(*motor, true);
    visao.linhas[u"DadosAdic"_s] = {u"texto anterior"_s};
    // Zero is spelled out too. The second round replaces the sentence of the first, so the text
    // stays at two lines and the earlier content is gone.
    for (const auto& [vlrNota, palavras] : {std::pair{0.0, u"ZERO REAIS"_s}, std::pair{2.0, u"DOIS REAIS"_s}}) {
        texto(u"VlrNota"_s, vlrNota);
        totais().DescontoPercExit();
        EXPECT_THAT(visao.linhas[u"DadosAdic"_s],
                    ElementsAre(u"Transferência de crédito nos termos do art. 488 da Parte 1 do Anexo IX do RICMS, "_s +
                                    palavras,
                                u"Pedido: 00000001"_s));
    }
}

// --- the handlers' edge cases ----------------------------------------------------

TEST_F(TotaisFatura, EditsEnableEachOtherAndSemFreteLocksTheFreight)
{
    prepara(1);
    // A value in one discount edit locks the other, and going back to zero releases it, so the two
    // kinds cannot both be typed in.
    texto(u"DescontoVlr"_s, 2);
    totais().DescontoVlrChange();
    EXPECT_FALSE(visao.Habilitado(u"DescontoPerc"_s));
    texto(u"DescontoVlr"_s, 0);
    totais().DescontoVlrChange();
    EXPECT_TRUE(visao.Habilitado(u"DescontoPerc"_s));
    texto(u"DescontoPerc"_s, 3);
    totais().DescontoPercChange();
    EXPECT_FALSE(visao.Habilitado(u"DescontoVlr"_s));
    EXPECT_DOUBLE_EQ(entrada.venda->vCabecalho->GetDescontoperc(), 3);

    texto(u"Frete"_s, 50);
    // The sale stores the list position plus one, so position 5 becomes "6". This type means no
    // freight: the 50,00 typed before is cleared and the edit locked until another type is chosen.
    visao.indices[u"TipoFrete"_s] = 5;
    totais().TipoFreteClick();
    EXPECT_DOUBLE_EQ(valor(u"Frete"_s), 0);
    EXPECT_FALSE(visao.Habilitado(u"Frete"_s));
    EXPECT_EQ(entrada.venda->vCabecalho->GetTipofrete(), u"6"_s);
    visao.indices[u"TipoFrete"_s] = 1;
    totais().TipoFreteClick();
    EXPECT_TRUE(visao.Habilitado(u"Frete"_s));
}

TEST_F(TotaisFatura, NegativeValuesAreClearedAndOnlyInsuranceStillRefreshes)
{
    prepara(2);
    // Each row names an edit, the exit handler to call through its member pointer, the message and
    // whether the totals are refreshed in spite of the refused value.
    struct Caso {
        QString edit;
        void (TTotaisFatura::*saida)();
        QString mensagem;
        bool atualiza;
    };
    for (const Caso& c : {Caso{u"Seguro"_s, &TTotaisFatura::SeguroExit, u"O campo seguro não pode ser menor que zero."_s, true},
                          Caso{u"Frete"_s, &TTotaisFatura::FreteExit, u"O campo frete não pode ser menor que zero."_s, false},
                          Caso{u"OutrasDespesas"_s, &TTotaisFatura::OutrasDespesasExit,
                               u"O campo outras despesas não pode ser menor que zero."_s, false}}) {
        dialogos.limpar();
        // The total is removed from the view, so finding it there afterwards means that the
        // refresh ran.
        visao.textos.remove(u"ValorNotaFiscal"_s);
        texto(c.edit, -1);
        // Set in each round, so that every handler finds Enter as the last key.
        motor->Preparacao().DefinirUltimaTecla(13);
        (totais().*c.saida)();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        EXPECT_EQ(visao.textos[c.edit], QString()) << c.edit.toStdString();
        // Without "Emitir NF" the refresh shows the stored order total.
        EXPECT_EQ(visao.textos.contains(u"ValorNotaFiscal"_s), c.atualiza) << c.edit.toStdString();
    }
    // The base IPI names itself with a leading blank.
    dialogos.limpar();
    texto(u"BaseIpi"_s, -1);
    totais().BaseIpiExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O campo  valor da base IPI não pode ser menor que zero."_s));
}

TEST_F(TotaisFatura, WithoutInvoiceAnEmptyStoredTotalIsRebuiltFromTheItems)
{
    prepara(3);
    banco.executar(u"UPDATE PEDIDOI SET PRECOUNIT = 3.338, DESCONTOVLR = 0, QUANTIDADE = 1"_s);
    struct Caso {
        double total;
        int trunca;
        double esperado;
    };
    // 3,338 a row: rounded at each step 3,34 / 6,68 / 10,02; cut first
    // 3,33 / 6,66 / 9,99.
    for (const Caso& c : {Caso{55.5, 0, 55.5}, Caso{0.001, 0, 10.02}, Caso{0, 1, 9.99}}) {
        banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = %1, TRUNCAVALOR = %2"_s.arg(c.total).arg(c.trunca));
        EXPECT_DOUBLE_EQ(totais().FTotalPedido(), c.esperado) << c.total << " " << c.trunca;
    }
    // A cancelled item is no part of it.
    banco.executar(u"UPDATE PEDIDOI SET CANCELADO = 'S' WHERE SEQUENCIA = 3"_s);
    banco.executar(u"UPDATE PEDIDOC SET TOTALPEDIDO = 0"_s);
    // The last case left the row set to cut, so the two remaining items give 6,66 and not 6,68.
    EXPECT_DOUBLE_EQ(totais().FTotalPedido(), 6.66);
}

TEST_F(TotaisFatura, TheInvoiceTotalOfASingleSeriesAndATypedInValue)
{
    prepara(2);
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    visao.indices[u"rgTipoNota"_s] = 0;
    visao.indices[u"TipoFrete"_s] = 0;
    // The two items of 10,00 and these charges make the 25,00 expected below, in the view as well
    // as in the sale.
    texto(u"OutrasDespesas"_s, 5);
    ASSERT_TRUE(totais().FAtualizaTotaisNota()) << dialogos.textos().join(u"|"_s).toStdString();
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 25.0);
    EXPECT_DOUBLE_EQ(entrada.venda->TotalNF, 25.0);
    EXPECT_DOUBLE_EQ(entrada.venda->vCabecalho->GetOutrasdespesas(), 5.0);

    // A typed-in total replaces the computed one; a disabled edit does not.
    texto(u"VlrNota"_s, 30);
    ASSERT_TRUE(totais().FAtualizaTotaisNota());
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 30.0);
    visao.Habilitar(u"VlrNota"_s, false);
    ASSERT_TRUE(totais().FAtualizaTotaisNota());
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 25.0);

    // The document refers to the form's payment forms only while the form
    // lives.
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    ASSERT_TRUE(totais().FAtualizaTotaisNota());
    EXPECT_EQ(entrada.venda->FormaPagamentoResultado.get(), motor->Financeiro().FFormaPagamento());
    EXPECT_TRUE(motor->Financeiro().FFormaPagamento()->RatearRetencao);
    // The sale outlives the engine here. Destroying the engine has to clear the sale's reference,
    // or it would point to a payment form that no longer exists.
    motor.reset();
    EXPECT_EQ(entrada.venda->FormaPagamentoResultado, nullptr);
}

// The refresh takes the transport tab into the document (texts without
// accents) and shows the document's withheld taxes beside the total.
TEST_F(TotaisFatura, TheRefreshTakesTheTransportTabAndTheWithheldTaxes)
{
    prepara(1);
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    visao.textos[u"CodTranspt"_s] = u"0012"_s;
    texto(u"QtdVolumes"_s, 3);
    visao.textos[u"Especie"_s] = u"CAIXÃO"_s;
    visao.textos[u"MarcaVolume"_s] = u"AÇÚCAR"_s;
    visao.textos[u"Placa"_s] = u"ABC1D23"_s;
    visao.textos[u"UFVeiculo"_s] = u"SP"_s;
    visao.textos[u"MERntRc"_s] = u"12-34-56/12345678"_s;
    // Written directly because the helper would format it with two decimals. The comma is the
    // decimal sign: 5,500 is read as 5.5.
    visao.textos[u"PesoBruto"_s] = u"5,500"_s;
    auto retencoes = std::make_shared<TRetencoesimpostosprodutos>();
    retencoes->SetVlrIrrf(1.5);
    retencoes->SetVlrCofins(0.25);
    entrada.venda->RetencoesImpostosProdutos = retencoes;

    ASSERT_TRUE(totais().FAtualizaTotaisNota()) << dialogos.textos().join(u"|"_s).toStdString();
    const TTranspnf& t = *entrada.venda->GetTranspnf();
    EXPECT_EQ(t.GetCodtransp(), u"0012"_s);
    EXPECT_DOUBLE_EQ(t.GetQtdvolumes(), 3);
    EXPECT_EQ(t.GetEspecie(), u"CAIXAO"_s);
    EXPECT_EQ(t.GetMarcavolume(), u"ACUCAR"_s);
    EXPECT_EQ(t.GetPlaca(), u"ABC1D23"_s);
    EXPECT_EQ(t.GetUfplaca(), u"SP"_s);
    // The field's mask characters are removed and the digits alone reach the document.
    EXPECT_EQ(t.GetRntc(), u"12345612345678"_s);
    EXPECT_DOUBLE_EQ(t.GetPesobruto(), 5.5);
    EXPECT_EQ(t.GetCodempresa(), u"01"_s);
    EXPECT_EQ(visao.textos[u"Retencoes"_s], u"1,75"_s);
}

// Without an invoice the total is the order's stored one plus the charges,
// and the receivables take it as the sale's value.
TEST_F(TotaisFatura, WithoutInvoiceTheReceivablesTakeTheOrdersValue)
{
    prepara(2);
    visao.textos[u"CheckImprimir"_s] = u"N"_s;
    // The stored 20,00 plus this 1,50 makes 21,50, both in the view and as the sale value of the
    // payment condition.
    texto(u"Seguro"_s, 1.5);
    motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
    ASSERT_TRUE(totais().FAtualizaTotaisNota());
    EXPECT_EQ(visao.textos[u"ValorNotaFiscal"_s], u"21,50"_s);
    EXPECT_DOUBLE_EQ(motor->Financeiro().FFormaPagamento()->GetCondicao().GetValorVenda(), 21.5);
}

// Series D: the items' ST typed in by hand and the ICMS of an import are
// added to the total worked out from the order.
TEST_F(TotaisFatura, SeriesDAddsTheItemsStAndTheIcmsOfAnImport)
{
    prepara(2);
    // Takes the place of the order's value calculation, so the amounts added to 20,00 can be
    // followed exactly.
    entrada.valorPedido = [] { return 20.0; };
    auto op = std::make_unique<TCdoperc>(*entrada.cdOperc);
    op->SetSubstribmanual(u"S"_s);
    motor->DefinirCdOperc(std::move(op));
    entrada.pedidoI[0].SetVlricmsst(2.5);
    serieD();
    totais().PCalculaValorNotaFiscal();
    // The ST of 2,50 typed into the first row is added to the 20,00.
    EXPECT_EQ(visao.textos[u"ValorNotaFiscal"_s], u"22,50"_s);

    // Without "Emitir NF" the order's value stands alone.
    visao.textos[u"CheckImprimir"_s] = u"N"_s;
    totais().PCalculaValorNotaFiscal();
    EXPECT_EQ(visao.textos[u"ValorNotaFiscal"_s], u"20,00"_s);

    // An import of two items of 10,00 at 10% on the whole base: ICMS
    // 10 / 0,9 x 10% each.
    banco.executar(u"UPDATE PARANF SET CALCBASEICMSIMPORTACAO = 3"_s);
    // The import parameter was changed after the engine was created, so the instance has to be
    // read again before the calculation.
    TParametrosBO::destruirInstancia();
    definirUsaNFe(*motor, true);
    entrada.campos.CFOPCabec = u"3102"_s;
    for (TPedidoi& i : entrada.pedidoI) {
        i.SetAliqicm(10);
        i.SetBaseicm(100);
    }
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    totais().PCalculaValorNotaFiscal();
    // 10,00 / 0,9 x 10% is 1,11 an item, 2,22 for both. With the order's 20,00 and the ST of 2,50,
    // still in force, that makes 24,72.
    EXPECT_EQ(visao.textos[u"ValorNotaFiscal"_s], u"24,72"_s);
    EXPECT_EQ(visao.textos[u"ValorIcm"_s], u"2,22"_s);
}

TEST_F(TotaisFatura, AnFcpComplementPutsTheFcpIntoTheStFieldsOnlyWhenMarked)
{
    cenario.operacao.append({u"NOTACOMPLEMENTOFCP"_s, u"1"_s});
    prepara(1);
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    texto(u"VlrNota"_s, 7);
    texto(u"edtValorFCP"_s, 7);
    texto(u"edtAliqFCP"_s, 2);
    // Marked first and cleared afterwards on the same sale, so the second round also proves that
    // the ST fields are set back to zero when the amount moves to the plain FCP field. The total
    // is the typed 7,00 both times.
    for (const bool st : {true, false}) {
        visao.textos[u"chkFCPST"_s] = st ? u"S"_s : u"N"_s;
        ASSERT_TRUE(totais().FAtualizaTotaisNota());
        EXPECT_DOUBLE_EQ(entrada.venda->TotalNF, 7.0);
        EXPECT_DOUBLE_EQ(entrada.venda->TotalFCPSTComplemento, st ? 7.0 : 0.0);
        EXPECT_DOUBLE_EQ(entrada.venda->AliqFCPSTComplemento, st ? 2.0 : 0.0);
        EXPECT_DOUBLE_EQ(entrada.venda->TotalFCPComplemento, st ? 0.0 : 7.0);
    }
}

TEST_F(TotaisFatura, WithoutTheTaxEngineTheTotalComesFromTheOrder)
{
    prepara(2);
    entrada.valorPedido = [] { return 20.0; };
    // Outside series D the wholesale discount comes off: 20,00 less 2,00 = 18,00. The exempted
    // ICMS is not deducted, and its field is cleared.
    texto(u"edtVlrDescontoAtacado"_s, 2);
    texto(u"VlrIcmsDeson"_s, 4);
    totais().PCalculaValorNotaFiscal();
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 18.0);
    EXPECT_DOUBLE_EQ(valor(u"VlrIcmsDeson"_s), 0.0);

    // Series D: CIF freight added when the parameter sums it; the
    // wholesale discount stays in.
    banco.executar(u"UPDATE PARANF SET SOMARFRETECIFTOTALNF = 'S'"_s);
    TParametrosBO::destruirInstancia();
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    visao.indices[u"rgTipoNota"_s] = 1;
    visao.indices[u"TipoFrete"_s] = 0;
    texto(u"Frete"_s, 7);
    totais().PCalculaValorNotaFiscal();
    // 20,00 plus the freight of 7,00; deducting the wholesale discount as well would give 25,00.
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 27.0);

    // A complement with typed-in taxes: its value plus the charges.
    entrada.tpOperacao = u"C"_s;
    texto(u"VlrNota"_s, 3);
    texto(u"OutrasDespesas"_s, 1);
    texto(u"Seguro"_s, 0.5);
    texto(u"Frete"_s, 0);
    totais().PCalculaValorNotaFiscal();
    // 3,00 + 1,00 + 0,50 = 4,50. The count below stays at 2 because a complement does not ask for
    // the order's value.
    EXPECT_DOUBLE_EQ(valor(u"ValorNotaFiscal"_s), 4.5);
    EXPECT_EQ(entrada.calculosValor, 2);
}

TEST_F(TotaisFatura, AFailedRefreshIsShownAndAnswersFalse)
{
    prepara(1);
    visao.textos[u"CheckImprimir"_s] = u"S"_s;
    // Takes away the customer's state, which the refresh needs. The error must end in one message
    // and an answer of false, not in an exception to the caller.
    entrada.venda->vCabecalho->GetCliente()->EstadoCliente.reset();
    EXPECT_FALSE(totais().FAtualizaTotaisNota());
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"Erro ao atualizar dados da venda. \r"_s))
        << dialogos.textos().first().toStdString();
}

// Preview dialog double: it records the documents it is given and can play a missing printer or a
// preview that fails.
class DialogosPrevia : public IDialogosFatura {
public:
    void PrevisaoImpostos(TVendaNF& Documento) override { previsoes << &Documento; }
    bool ImpressoraPadraoNFe() override { return impressora; }
    void VisualizarDanfePrevia(TVendaNF& Documento) override
    {
        // Recorded before the throw, so a failed preview still tells which discount the document
        // carried at that moment.
        descontoNaPrevia = Documento.vCabecalho->GetDescontovlr();
        if (falha)
            throw EMovanta(u"falha na prévia"_s);
    }
    QList<TVendaNF*> previsoes;
    bool impressora = true;
    bool falha = false;
    double descontoNaPrevia = -1;
};

TEST_F(TotaisFatura, ThePreviewsShowTheDocumentAndTheNfePreviewRestoresTheDiscount)
{
    prepara(1);
    DialogosPrevia d;
    Registro<IDialogosFatura>::Substituicao registro(&d);
    totais().btPrevImpostosClick();
    EXPECT_THAT(d.previsoes, ElementsAre(entrada.venda.get()));

    entrada.venda->vCabecalho->SetDescontoAtacado(1.5);
    // The preview works with both discounts together, 2,00 + 1,50 = 3,50. Although it throws, the
    // field has to show 2,00 again and the button has to be enabled, so the clean-up must not
    // depend on success. The plate proves that the transport tab was taken over beforehand.
    texto(u"DescontoVlr"_s, 2);
    visao.textos[u"Placa"_s] = u"ABC1D23"_s;
    d.falha = true;
    EXPECT_THROW(totais().btnPrevisaoImpostosClick(), EMovanta);
    EXPECT_DOUBLE_EQ(d.descontoNaPrevia, 3.5);
    EXPECT_EQ(entrada.venda->GetTranspnf()->GetPlaca(), u"ABC1D23"_s);
    EXPECT_DOUBLE_EQ(valor(u"DescontoVlr"_s), 2.0);
    EXPECT_TRUE(visao.Habilitado(u"btnPrevisaoImpostos"_s));

    // Without a usable printer nothing more happens.
    d.impressora = false;
    // Back to the starting mark, so that the -1 found after the click shows that the preview was
    // not called.
    d.descontoNaPrevia = -1;
    totais().btnPrevisaoImpostosClick();
    EXPECT_DOUBLE_EQ(d.descontoNaPrevia, -1);
}

// --- freight and IPI in the total ------------------------------------------------

TEST_F(TotaisFatura, WhichFreightEntersTheTotal)
{
    prepara(1);
    texto(u"Frete"_s, 40);
    // The rows combine operation letter, freight type, NF-e use, "Emitir NF" and the CIF
    // parameter. Letters C and D and the types 2 and 4 add nothing. Type 1 enters with the
    // parameter on or off. With the parameter off and nothing issued, type 0 enters without NF-e
    // but not with it.
    struct Caso {
        QString letra;
        int tipo;
        bool nfe, emite;
        QString soma;
        double esperado;
    };
    for (const Caso& c : {Caso{u"C"_s, 0, false, true, u"S"_s, 0}, Caso{u"D"_s, 1, true, true, u"S"_s, 0},
                          Caso{u"2"_s, 2, false, true, u"S"_s, 0}, Caso{u"2"_s, 0, false, false, u"N"_s, 40},
                          Caso{u"2"_s, 3, false, false, u"N"_s, 40}, Caso{u"2"_s, 1, false, false, u"S"_s, 40},
                          Caso{u"2"_s, 1, true, true, u"N"_s, 40}, Caso{u"2"_s, 0, true, false, u"N"_s, 0},
                          Caso{u"2"_s, 4, false, true, u"N"_s, 0}}) {
        entrada.tpOperacao = c.letra;
        visao.indices[u"TipoFrete"_s] = c.tipo;
        definirUsaNFe(*motor, c.nfe);
        visao.textos[u"CheckImprimir"_s] = c.emite ? u"S"_s : u"N"_s;
        banco.executar(u"UPDATE PARANF SET SOMARFRETECIFTOTALNF = '%1'"_s.arg(c.soma));
        // The parameter changes in each row, so the instance must be dropped before the freight is
        // asked for.
        TParametrosBO::destruirInstancia();
        EXPECT_DOUBLE_EQ(totais().FValorFreteTotalNota(), c.esperado)
            << c.letra.toStdString() << " " << c.tipo << " " << c.nfe << " " << c.emite << " " << c.soma.toStdString();
    }
}

TEST_F(TotaisFatura, FreightIpiIsSharedOverTheRateGroupsRoundedPerGroup)
{
    cenario.operacao.append({u"IPIINCIDEFRETE"_s, u"'S'"_s});
    prepara(3);
    // Two rate groups arise, 20,00 at 5% and 10,00 at 10%. Each share of the freight tax is 3,3333
    // and is rounded to 3,33 before adding, which gives 6,66; rounding only the sum would give
    // 6,67.
    banco.executar(u"UPDATE PEDIDOI SET ALIQIPI = CASE SEQUENCIA WHEN 1 THEN 10 ELSE 5 END, TOTALRATEADO = 10"_s);
    texto(u"Frete"_s, 100);
    visao.indices[u"TipoFrete"_s] = 1;
    // 5%: 20/30 of 100 -> 3,33; 10%: 10/30 of 100 -> 3,33; no further rounding.
    EXPECT_NEAR(totais().FValorIPIFrete(), 6.66, 1e-9);
    // Plus the items' own IPI: 0,50 + 0,50 + 1,00.
    EXPECT_NEAR(totais().FValorTotalIPI(), 8.66, 1e-9);
    // CIF freight bears no IPI unless the parameter adds it.
    visao.indices[u"TipoFrete"_s] = 0;
    EXPECT_DOUBLE_EQ(totais().FValorIPIFrete(), 0);
}

TEST_F(TotaisFatura, ThePercentageWithACommaIsTruncatedPerRow)
{
    prepara(2);
    banco.executar(u"UPDATE PEDIDOI SET PRECOUNIT = 1.98"_s);
    // Typed the way a clerk would, with one decimal and a comma. Two rows of 1,98 less 0,04 each
    // make 3,88; rounding the discount would give 3,86. An empty percentage takes nothing off.
    visao.textos[u"DescontoPerc"_s] = u"2,5"_s;
    // 1,98 x 2,5% = 0,0495: cut to 0,04 a row, not rounded to 0,05.
    EXPECT_NEAR(totais().FTotalItensDescontado(), 3.88, 1e-9);
    visao.textos[u"DescontoPerc"_s] = QString();
    EXPECT_NEAR(totais().FTotalItensDescontado(), 3.96, 1e-9);
}

TEST_F(TotaisFatura, TheIpiLineIsAddedOnceAndNotForNoIpi)
{
    cenario.operacao.append({u"IPINFNAODESTACA"_s, u"'S'"_s});
    prepara(1);
    definirUsaNFe(*motor, true);
    totais().PAdicionaMensagemIPI();
    EXPECT_THAT(visao.linhas[u"DadosAdic"_s], IsEmpty());
    // Without IPI no line is written and the mark stays unset, so the line can still be added once
    // there is a value.
    EXPECT_FALSE(motor->Totais().MensagemIpiExibida());

    // 10% of 12.345,60 is 1.234,56, large enough to show the thousands separator. The second call
    // finds the mark set and adds no further line.
    banco.executar(u"UPDATE PEDIDOI SET ALIQIPI = 10, TOTALRATEADO = 12345.6"_s);
    totais().PAdicionaMensagemIPI();
    totais().PAdicionaMensagemIPI();
    EXPECT_THAT(visao.linhas[u"DadosAdic"_s], ElementsAre(u"Valor do IPI: 1.234,56"_s));
    EXPECT_TRUE(motor->Totais().MensagemIpiExibida());
}

}  // namespace

}  // namespace teste_invoicing_issuing_taxes_totais_fatura_test
