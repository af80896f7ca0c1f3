// One whole interstate document through the engine, as the invoicing
// screens run it: each item's rates loaded, then CalcularImpostos and
// RetornaTotalNF. A branch in SP (ICMS 18) sells to a final consumer in RJ
// (ICMS 20) who is no ICMS contributor: goods at the interstate 12 with IPI,
// a product under ST for non-contributors (MVA 40), a cancelled item, and
// CIF freight. Every figure is worked out below from the engine's rules.
#include "core/funcoes/relogio.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/pis.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/paranf.h"
#include "support/venda_impostos_teste.h"

#include <gtest/gtest.h>

namespace teste_model_impostos_motor_imposto_bo_documento_test {

using vendaImpostos::ProdutoImpostos;

namespace {

class DocumentoInterestadual : public TesteVendaImpostos {
protected:
    void TearDown() override
    {
        relogio::fixar(QDateTime());
        TesteVendaImpostos::TearDown();
    }
};

TEST_F(DocumentoInterestadual, CalculoETotalDaNota)
{
    // The DIFAL belongs wholly to the destination state in 2025.
    relogio::fixar(QDateTime(QDate(2025, 5, 1), QTime(12, 0)));
    cenario.ufCliente = QStringLiteral("RJ");
    cenario.aliqIcmsCliente = 20;
    cenario.tipoCliente = QStringLiteral("0");  // final consumer (no ICMS contributor: the column is empty)
    cenario.pessoa = QStringLiteral("F");
    cenario.operacao = {{QStringLiteral("NOP"), QStringLiteral("'6108'")},
                        {QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")},
                        {QStringLiteral("ICMS"), QStringLiteral("'S'")},
                        {QStringLiteral("IPI"), QStringLiteral("'S'")},
                        {QStringLiteral("DEVVENDA"), QStringLiteral("'N'")},
                        {QStringLiteral("DEVCMP"), QStringLiteral("'N'")},
                        {QStringLiteral("IMPRIMENF"), QStringLiteral("'S'")},
                        {QStringLiteral("SUBSTRIBMANUAL"), QStringLiteral("'N'")},
                        {QStringLiteral("IPISEMPREBASEICM"), QStringLiteral("'S'")},
                        {QStringLiteral("FRETEINCIDEICMS"), QStringLiteral("'S'")},
                        {QStringLiteral("GERAICMSSTNAOCONTRIBUINTE"), QStringLiteral("1")},
                        {QStringLiteral("PISCOFINSINCIDEICMS"), QStringLiteral("0")}};  // ICMS leaves the PIS/COFINS base
    gravarCenario();
    banco.executar(QStringLiteral("UPDATE FILIAIS SET USARIPI = 'S' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) "
                                  "VALUES ('01', 'GERARICMSSTNAOCONTRIBUINTE', 'I', 1)"));
    banco.executar(QStringLiteral("INSERT INTO COMPCLIE (CODCLIENTE, ESTADONFE) VALUES ('00000001', 'RJ')"));
    banco.executar(QStringLiteral("INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('6108', 'VENDA', 0)"));
    banco.executar(QStringLiteral("INSERT INTO FORMULASDIFALPORESTADO (UFORIGEM, UFDESTINO, FORMULACLICONTRIB, "
                                  "FORMULACLINAOCONTRIB) VALUES ('SP', 'RJ', 0, 0)"));
    banco.executar(QStringLiteral("INSERT INTO ALIQFCPPORUF (CODPROD, UF, ALIQUOTA) VALUES ('000001', 'RJ', 2)"));

    const vendaImpostos::Colunas interestadual = {{QStringLiteral("ALIQICMSREG00"), QStringLiteral("12")},
                                                  {QStringLiteral("BASEICMSREG00"), QStringLiteral("100")},
                                                  {QStringLiteral("CODTRIBUT00"), QStringLiteral("'000'")}};
    const vendaImpostos::Colunas pisCofins = {{QStringLiteral("PIS_CST"), QStringLiteral("'01'")},
                                              {QStringLiteral("ALIQPIS"), QStringLiteral("1.65")},
                                              {QStringLiteral("COFINS_CST"), QStringLiteral("'01'")},
                                              {QStringLiteral("ALIQCOFINS"), QStringLiteral("7.6")}};
    ProdutoImpostos comIpi;  // 2 x 250.00, IPI 10 %, FCP 2 % in RJ
    comIpi.preco = 250;
    comIpi.quantidade = 2;
    comIpi.produto = interestadual;
    comIpi.produto << qMakePair(QStringLiteral("ALIQIPI"), QStringLiteral("10"));
    comIpi.detalhe = pisCofins;
    ProdutoImpostos comST;  // 300.00 under ST for non-contributors, MVA 40
    comST.codigo = QStringLiteral("000002");
    comST.preco = 300;
    comST.produto = interestadual;
    comST.produto << qMakePair(QStringLiteral("PERCMVANAOCONTRIBUINTE"), QStringLiteral("40"));
    comST.detalhe = pisCofins;
    ProdutoImpostos cancelado = comIpi;  // 1,000.00, cancelled
    cancelado.codigo = QStringLiteral("000003");
    cancelado.quantidade = 1;
    cancelado.preco = 1000;
    auto v = venda({comIpi, comST, cancelado});
    v->vItens->GetItem(2)->SetStatus(tsCancelado);
    TPedidoc& cab = *v->vCabecalho;
    cab.SetTipofrete(QStringLiteral("1"));
    cab.SetFrete(40);

    TImpostoBO* bo = motor();
    bo->Paracad->SetIcmsporregiao(QStringLiteral("N"));
    bo->Paracad->SetSubstribsaida(QStringLiteral("S"));
    bo->Paranf->SetUsaSTnaSaidaPorUF(QStringLiteral("N"));
    bo->Paranf->SetCalctributoaprox(QStringLiteral("N"));
    for (const auto& i : v->vItens->Itens())
        bo->CarregarAliquotasItem(i.get());
    bo->CalcularImpostos(*v, false);

    TItem& a = *v->vItens->GetItem(0);
    TItem& b = *v->vItens->GetItem(1);
    TImposto& ia = *a.GetImpostos();
    TImposto& ib = *b.GetImpostos();

    // Freight 40.00 spread over the 800.00 of the items left: 25.00 and 15.00.
    EXPECT_DOUBLE_EQ(a.GetFreteRateado(), 25);
    EXPECT_DOUBLE_EQ(b.GetFreteRateado(), 15);
    EXPECT_DOUBLE_EQ(v->vItens->GetItem(2)->GetFreteRateado(), 0);

    // Item A. IPI 10 % of 500.00 = 50.00. ICMS base 500 + IPI 50 + freight
    // 25 = 575.00 at 12 % = 69.00. The own FCP of a non-contributor in
    // another state is none; the destination's 2 % of 575 = 11.50 goes with
    // the DIFAL: 575 x (20 - 12) % = 46.00, all of it to RJ.
    EXPECT_EQ(ia.GetCFOP(), QStringLiteral("6108"));
    EXPECT_EQ(ia.GetIPI()->GetCST(), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(ia.GetIPI()->GetBase(), 500);
    EXPECT_DOUBLE_EQ(ia.GetIPI()->GetValor(), 50);
    const TICMS& ca = *ia.GetICMS();
    EXPECT_EQ(ca.GetCST(), QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(ca.GetAliquota(), 12);
    EXPECT_DOUBLE_EQ(ca.GetBase(), 575);
    EXPECT_DOUBLE_EQ(ca.GetValor(), 69);
    EXPECT_DOUBLE_EQ(ca.GetFCP()->GetValor(), 0);
    EXPECT_DOUBLE_EQ(ca.GetAliqIcmsInter(), 12);
    EXPECT_DOUBLE_EQ(ca.GetAliqIcmsUfDest(), 20);
    EXPECT_DOUBLE_EQ(ca.GetAliqFCPUFDest(), 2);
    EXPECT_DOUBLE_EQ(ca.GetVlrFCPUFDest(), 11.5);
    EXPECT_DOUBLE_EQ(ca.GetVlrIcmsUfDest(), 46);
    EXPECT_DOUBLE_EQ(ca.GetVlrIcmsUfOrig(), 0);
    EXPECT_DOUBLE_EQ(ca.GetValorICMSST(), 0);
    // PIS/COFINS over 500.00 less the ICMS 69.00 = 431.00: 7.1115 and
    // 32.756, rounded.
    EXPECT_DOUBLE_EQ(ia.GetPIS()->GetBase(), 431);
    EXPECT_DOUBLE_EQ(ia.GetPIS()->GetValor(), 7.11);
    EXPECT_DOUBLE_EQ(ia.GetCOFINS()->GetValor(), 32.76);

    // Item B. No IPI. ICMS base 300 + freight 15 = 315.00 at 12 % = 37.80,
    // DIFAL 8 % of 315 = 25.20 (no FCP of its own in RJ). ST for the
    // non-contributor: CST 010, base 300 x 1.40 = 420.00 at the own rate 12
    // less the own ICMS: 50.40 - 37.80 = 12.60.
    EXPECT_DOUBLE_EQ(ib.GetIPI()->GetValor(), 0);
    const TICMS& cb = *ib.GetICMS();
    EXPECT_EQ(cb.GetCST(), QStringLiteral("010"));
    EXPECT_DOUBLE_EQ(cb.GetBase(), 315);
    EXPECT_DOUBLE_EQ(cb.GetValor(), 37.8);
    EXPECT_DOUBLE_EQ(cb.GetVlrIcmsUfDest(), 25.2);
    EXPECT_DOUBLE_EQ(cb.GetVlrFCPUFDest(), 0);
    EXPECT_DOUBLE_EQ(cb.GetPercMVAICMSST(), 40);
    EXPECT_DOUBLE_EQ(cb.GetBaseICMSST(), 420);
    EXPECT_DOUBLE_EQ(cb.GetAliquotaICMSST(), 12);
    EXPECT_DOUBLE_EQ(cb.GetValorICMSST(), 12.6);
    EXPECT_DOUBLE_EQ(cb.GetFCPST()->GetValor(), 0);
    // PIS/COFINS over 300.00 - 37.80 = 262.20: 4.3263 and 19.9272.
    EXPECT_DOUBLE_EQ(ib.GetPIS()->GetBase(), 262.2);
    EXPECT_DOUBLE_EQ(ib.GetPIS()->GetValor(), 4.33);
    EXPECT_DOUBLE_EQ(ib.GetCOFINS()->GetValor(), 19.93);

    // Goods 800.00 + IPI 50.00 + ST 12.60 + freight 40.00; the cancelled
    // item's 1,000.00 and its IPI are left out.
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, false), 902.6);
    // FOB freight (kind 3) stays out of the invoice.
    cab.SetTipofrete(QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(bo->RetornaTotalNF(*v, false), 862.6);
}

}  // namespace

}  // namespace teste_model_impostos_motor_imposto_bo_documento_test
