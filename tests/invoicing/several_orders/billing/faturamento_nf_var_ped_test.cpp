#include "invoicing/several_orders/checks/cabecalho_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/billing/grade_acumulo_nf_var_ped.h"
#include "core/funcoes/excecao.h"
#include "core/log/log.h"
#include "core/log/log_arquivo.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"

#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/motor_teste.h"

#include "core/db/sql_query.h"
#include "core/texto/arredondamento.h"
#include "support/retorno_envio_nfe_teste.h"

#include <gtest/gtest.h>
#include <array>

namespace teste_invoicing_several_orders_billing_faturamento_nf_var_ped_test {

namespace {

// --- the cents correction of the line table --------------------------------

struct CasoCentavos {
    const char* nome;
    std::vector<double> antes;
    double total;
    std::vector<double> depois;
};

class CentavosNfVarPed : public ::testing::TestWithParam<CasoCentavos> {};

TEST_P(CentavosNfVarPed, TheColumnAddsUpToTheTotalOneCentAtATimeFromTheFirstLine)
{
    const CasoCentavos& c = GetParam();
    TGradeAcumuloNfVarPed grade;
    for (double v : c.antes) {
        TLinhaAcumuloNfVarPed l;
        l.Desconto = v;
        grade.Linhas().push_back(l);
    }
    grade.PAjustaDescontoLinhas(c.total);
    ASSERT_EQ(grade.Linhas().size(), c.depois.size());
    for (size_t i = 0; i < c.depois.size(); ++i)
        EXPECT_DOUBLE_EQ(grade.Linhas()[i].Desconto, c.depois[i]) << c.nome << " line " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CentavosNfVarPed,
    ::testing::Values(
        // 10.00 over three equal orders: the missing cent goes to the first.
        CasoCentavos{"thirds", {3.33, 3.33, 3.33}, 10.00, {3.34, 3.33, 3.33}},
        // Too much given: taken from the lines above 0 only.
        CasoCentavos{"excess", {0, 3.34, 3.34}, 6.66, {0, 3.33, 3.33}},
        // A selected total of 0: the discount reaches the lines only here,
        // a cent to each line in turn over whole passes.
        CasoCentavos{"from zero", {0, 0}, 0.05, {0.03, 0.02}},
        // Nothing above 0 to take a cent from: the correction ends.
        CasoCentavos{"no step possible", {0, 0}, -0.02, {0, 0}},
        CasoCentavos{"already right", {1.10, 2.20}, 3.30, {1.10, 2.20}}),
    [](const auto& Info) {
        std::string n = Info.param.nome;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(GradeAcumuloNfVarPed, TheWalkInCodeSkipsCodesOnALineOrTakenInTheOrder)
{
    TGradeAcumuloNfVarPed grade;
    TLinhaAcumuloNfVarPed l;
    l.CodProd = QStringLiteral("P00001");
    l.CodGrade = QStringLiteral("0000");
    grade.Linhas().push_back(l);
    EXPECT_EQ(grade.FAchaGrid(QStringLiteral("P00001"), QStringLiteral("0000")), 0);
    EXPECT_EQ(grade.FAchaGrid(QStringLiteral("P00001"), QStringLiteral("0001")), -1);
    EXPECT_EQ(grade.FAchaProdAut([](const QString& c) { return c == QStringLiteral("P00002"); }), 3);
}

// --- the billing transaction over a real database ----------------------------

class DialogosFaturamentoFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    QString DestinoImpressao(const QString& Menu) override
    {
        destinos << Menu;
        return QStringLiteral("C");
    }
    // "Alerta" answers Sim and checks its option box as the test says.
    bool PerguntaGenerica(const QString& Titulo, const QString& Mensagem, const QString& TextoCiente, int, int,
                          bool& Ciente) override
    {
        perguntas << Titulo + u'|' + Mensagem + u'|' + TextoCiente;
        Ciente = ciente;
        return sim;
    }
    QStringList destinos;
    QStringList perguntas;
    bool sim = true;
    bool ciente = false;
};

// Two orders of the customer, each with product 000001 and a walk-in
// product that both bear the code P00001; the first order has a receivable
// of its own. The operation generates receivables and moves cash; the
// payment is 52.00 in one installment and 10.00 in cash.
class FaturamentoNfVarPedTeste : public MotorNfVarPedTeste {
protected:
    DialogosFaturamentoFalsos dlg;

    void SetUp() override
    {
        MotorNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', 0)"));
        banco.executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S', INTCXA = '2', ICMS = 'S', NOP = '5102/6102' WHERE CODOPER = '500'"));
        banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = '001', TIPODOCTONF = 'DP'"));
        banco.executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-01-01', "
                                      "'2026-12-31')"));
        banco.executar(QStringLiteral("UPDATE CIDADES SET CODMUNICIPIO = '3550308'"));
        banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '11222333000181', INSCMUNICIPAL = '123', CODCIDADE = "
                                      "(SELECT FIRST 1 CODCIDADE FROM CIDADES) WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("SET GENERATOR G_CODPEDIDO TO 40"));
        TParametrosBO::destruirInstancia();
        pedido(QStringLiteral("00000001"), 1, 10);
        pedido(QStringLiteral("00000002"), 2, 20);
        avulso(QStringLiteral("00000001"), 5, 15);
        avulso(QStringLiteral("00000002"), 7, 47);
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, DT_VENCIMENTO) VALUES ('01', '00000001', 'DP', 'ANTIGO', "
                                      "'5100000001', 15, '2027-01-10')"));
        digitaClienteEOperacao();
        visao.textos[QStringLiteral("Serie")] = QStringLiteral("1");
        visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
        visao.textos[QStringLiteral("Dt_Emissao")] = QStringLiteral("19/12/2026");
        visao.indices[QStringLiteral("cbTipoFrete")] = 5;
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Selecao().FTotalizaSelecionados();
        auto forma = std::make_shared<TFormaPagamentoMovanta>();
        forma->ValorDinheiro = 10;
        TCondicaoPagamento& c = forma->GetCondicao();
        c.SetCodPrazo(QStringLiteral("030"));
        c.SetValorTotal(52);
        auto parcelas = std::make_unique<TColParcelas>();
        parcelas->Adicionar(new TParcelas(QString(), 0, 52, QDate(2027, 1, 18), QString()));
        c.SetParcelas(std::move(parcelas));
        motor.Encerramento().DefinirFormaPagamento(forma);
        dialogos.limpar();
    }
    // A walk-in item P00001 of Preco in the order, with its free text.
    void avulso(const QString& Pedido, double Preco, double TotalPedido)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                      "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) "
                                      "VALUES ('01', '51', '%1', '00000001', 'P00001', '0000', 2, 2, 1, %2, %2, 'N')")
                           .arg(Pedido)
                           .arg(Preco));
        banco.executar(QStringLiteral("INSERT INTO PRDNCAD (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, LINHA1) VALUES "
                                      "('01', '51', '%1', 'P00001', 'AVULSO %1')")
                           .arg(Pedido));
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET TOTALPEDIDO = %2 WHERE CODPEDIDO = '%1'").arg(Pedido).arg(TotalPedido));
    }
    std::string texto(const QString& Sql) const { return banco.valor(Sql).toString().toStdString(); }
    // What the billing leaves in the tables it writes.
    std::string estado() const
    {
        return texto(QStringLiteral(
            "SELECT (SELECT COUNT(*) FROM NFSAIDC) || '|' || (SELECT COUNT(*) FROM NFSAIDI) || '|' || "
            "(SELECT COUNT(*) FROM NFEPEDI) || '|' || (SELECT NUMNF FROM NUMERNF) || '|' || "
            "(SELECT LIST(CODDOCTO) FROM DOCUREC) || '|' || (SELECT COUNT(*) FROM MOVIMEN) || '|' || "
            "(SELECT LIST(DISTINCT CODPROD) FROM PEDIDOI WHERE CODPEDIDO = '00000002') FROM RDB$DATABASE"));
    }
};

// One invoice numbered from the counter: product 000001 on one line, the two
// walk-in products on lines of their own (the second order's re-coded in its
// rows), a link per order, the receivable of the installment under "VP" in
// place of the order's own, the cash of the cash part.
TEST_F(FaturamentoNfVarPedTeste, APaperBillingWritesTheInvoiceItsLinksReceivablesAndCash)
{
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(motor.Execucao().NotasGeradas(), QStringList{QStringLiteral("00000001")});
    EXPECT_EQ(visao.textos[QStringLiteral("NumerNf")], QStringLiteral("00000001"));
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMNF || '/' || SERIE || '/' || CAST(TOTALNF * 100 AS INTEGER) || '/' || "
                                   "CODPRAZO FROM NFSAIDC")), "00000001/1/6200/030");
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CODPROD || ':' || CAST(QUANTIDADE AS INTEGER) || ':' || "
                                   "CAST(PRECOUNIT * 100 AS INTEGER), ' ') FROM (SELECT * FROM NFSAIDI ORDER BY "
                                   "ID_ITEM)")), "000001:3:1667 P00001:1:500 P00002:1:700");
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CODPEDIDO, ' ') FROM (SELECT * FROM NFEPEDI ORDER BY CODPEDIDO)")), "00000001 00000002");
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(DISTINCT CODPROD) FROM PRDNCAD WHERE CODPEDIDO = '00000002'")), "P00002");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) || ':' || CAST(SUM(VALORDOCTO) * 100 AS INTEGER) FROM DOCUREC "
                                   "WHERE NUMDOCORIG STARTING WITH 'VP'")), "1:5200");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM DOCUREC WHERE CODDOCTO = 'ANTIGO'")), "0");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMDOCORIG || ':' || CAST(VALORMOV * 100 AS INTEGER) FROM MOVIMEN")), "VP000000011:1000");
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(SUM(PERCRATEIOITEM) AS INTEGER) FROM NFSAIDI")), "100");
    // Each item's share is its value over the invoice's, to the last bit.
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDI I WHERE I.PERCRATEIOITEM IS DISTINCT FROM "
                                   "I.QUANTIDADE * I.PRECOUNIT * (100e0 / (SELECT SUM(J.QUANTIDADE * J.PRECOUNIT) "
                                   "FROM NFSAIDI J WHERE J.NUMNF = I.NUMNF AND J.SERIE = I.SERIE))")),
              "0");
    // Every goods item has its shares of freight, expenses, discount and
    // insurance, 0 when there is nothing to spread.
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDI WHERE VLRRATEIOFRETE IS NULL OR VLRRATEIOODESPESAS "
                                   "IS NULL OR VLRRATEIODESC IS NULL OR VLRRATEIOSEGURO IS NULL")),
              "0");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMNF FROM NUMERNF")), "1");
}

// Each order's items open their lines in the order of their sequence, not
// of their rows: the first order's walk-in item, now first in it, takes the
// first line; a cancelled item or one without a price enters no line.
TEST_F(FaturamentoNfVarPedTeste, EachOrdersItemsOpenLinesInTheirSequence)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET SEQUENCIA = 0 WHERE CODPEDIDO = '00000001' AND CODPROD = "
                                  "'P00001'"));
    for (const char* sql : {"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                            "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '51', "
                            "'00000002', '00000001', '000002', '0000', 3, 3, 1, 9, 9, 'S')",
                            "INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                            "SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, CANCELADO) VALUES ('01', '51', "
                            "'00000002', '00000001', '000003', '0000', 4, 4, 1, 0, 0, 'N')"})
        banco.executar(QString::fromLatin1(sql));
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CODPROD || ':' || CAST(QUANTIDADE AS INTEGER) || ':' || "
                                   "CAST(PRECOUNIT * 100 AS INTEGER), ' ') FROM (SELECT * FROM NFSAIDI ORDER BY "
                                   "ID_ITEM)")),
              "P00001:1:500 000001:3:1667 P00002:1:700");
}

// The header discount goes over the items by their value, rounded to the
// cent, the cents left over on the last item; each item's total after the
// spread is its value less its share. Here 1.00 over 3 x 16.6667, 5.00 and
// 7.00.
TEST_F(FaturamentoNfVarPedTeste, TheHeaderDiscountIsSpreadOverTheItemsWithTheCentsLeftOnTheLast)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET DESCONTOVLR = 1 WHERE CODPEDIDO = '00000001'"));
    motor.Selecao().FTotalizaSelecionados();
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    const double desconto = banco.valor(QStringLiteral("SELECT DESCONTOVLR FROM NFSAIDC")).toDouble();
    EXPECT_DOUBLE_EQ(desconto, 1);
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CAST(ROUND(DESCRATEADO * 100, 0) AS INTEGER) || ':' || "
                                   "CAST(ROUND(TOTALRATEADO * 100, 0) AS INTEGER), ' ') FROM (SELECT * FROM NFSAIDI "
                                   "ORDER BY ID_ITEM)")),
              "81:4919 8:492 11:689");
    // The shares as the spread works them out from the stored rows.
    const auto cn = banco.novaConexao();
    TSQLQuery q(cn.get());
    q.SQL() << QStringLiteral("SELECT QUANTIDADE * PRECOUNIT AS V, DESCRATEADO, TOTALRATEADO FROM NFSAIDI ORDER BY ID_ITEM");
    q.Open();
    std::vector<std::array<double, 3>> itens;
    double soma = 0;
    for (; !q.Eof(); q.Next()) {
        itens.push_back({q.FieldByName(QStringLiteral("V")).AsFloat(), q.FieldByName(QStringLiteral("DESCRATEADO")).AsFloat(),
                         q.FieldByName(QStringLiteral("TOTALRATEADO")).AsFloat()});
        soma += itens.back()[0];
    }
    ASSERT_EQ(itens.size(), 3u);
    double dado = 0;
    for (size_t i = 0; i < itens.size(); ++i) {
        const double parte = i + 1 == itens.size() ? FArredondaFormato(2, desconto - dado)
                                                   : FArredondaFormato(2, desconto * itens[i][0] / soma);
        dado += parte;
        EXPECT_DOUBLE_EQ(itens[i][1], parte) << "item " << i;
        EXPECT_DOUBLE_EQ(itens[i][2], itens[i][0] - parte) << "item " << i;
    }
}

// The items get the PIS/COFINS of their products, and the customer who
// withholds on services has PIS, COFINS and CSLL withheld on the invoice:
// 0.65 + 3 + 1 % of the service's 50.00, out of the invoice's total and
// told in its additional data.
TEST_F(FaturamentoNfVarPedTeste, TheInvoiceCarriesItsItemsPisCofinsAndTheWithholdingOnServices)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE PRODUTODETALHE SET PIS_CST = '01', ALIQPIS = 1.65, COFINS_CST = '01', "
                                  "ALIQCOFINS = 7.6 WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("UPDATE CDOPERC SET TPOPERACAO = '1' WHERE CODOPER = '500'"));
    banco.executar(QStringLiteral("UPDATE CLIENTE SET RETEMPISCONFIS = 'S', OPTANTESIMPLES = 'N'"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET PERCPIS = 0.65, PERCCOFINS = 3, PERCCSLL = 1, VLRMINPISCOFINS = 0"));
    TParametrosBO::destruirInstancia();
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT CSTPIS || ':' || CAST(ALIQPIS * 100 AS INTEGER) || ':' || "
                                   "CAST(VLRPIS * 100 AS INTEGER) || ':' || CSTCOFINS || ':' || "
                                   "CAST(VLRCOFINS * 100 AS INTEGER) FROM NFSAIDI WHERE CODPROD = '000001'")),
              "01:165:83:01:380");
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(VLRRETPISCOFINS * 100 AS INTEGER) || ':' || "
                                   "CAST(VALORBASEPISCOFINSRETIDO * 100 AS INTEGER) || ':' || "
                                   "CAST(TOTALNF * 100 AS INTEGER) FROM NFSAIDC")),
              "233:5000:5967");
    EXPECT_TRUE(banco.valor(QStringLiteral("SELECT DADOSADIC FROM NFSAIDC"))
                    .toString()
                    .endsWith(QStringLiteral("Valor do PIS/COFINS/CSLL retido: R$ 2,33")));
}

// On a pre-printed form of two item lines the three lines of the billing
// make two invoices: the full form closes the first, the next line starts
// the second under the next number; each item records its form.
TEST_F(FaturamentoNfVarPedTeste, AFullFormClosesTheInvoiceAndTheNextLineStartsANewOne)
{
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, "
                                  "'Qtd. De Itens', 2, 'S')"));
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(motor.Execucao().NotasGeradas(), (QStringList{QStringLiteral("00000001"), QStringLiteral("00000002")}));
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(NUMNF || ':' || CODPROD || ':' || PAGINA, ' ') FROM (SELECT * FROM "
                                   "NFSAIDI ORDER BY NUMNF, ID_ITEM)")),
              "00000001:000001:1 00000001:P00001:1 00000002:P00002:2");
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(CAST(TOTALNF * 100 AS INTEGER), ' ') FROM (SELECT * FROM NFSAIDC "
                                   "ORDER BY NUMNF)")),
              "5500 700");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMNF FROM NUMERNF")), "2");
}

// On a form with a service part the service 000001 and the goods fill their
// own lines of each form: a full part closes the invoice, the next form is
// the next invoice unless one invoice is asked for; a cursor passes the
// other part's lines, so no form is left without items.
struct CasoParteServico {
    const char* nome;
    int linhasBens;
    int linhasServicos;
    const char* notaUnica;
    const char* itens;  // invoice:product:form, in item order
    const char* numerador;
};

class ParteServicoNfVarPed : public FaturamentoNfVarPedTeste,
                             public ::testing::WithParamInterface<CasoParteServico> {};

TEST_P(ParteServicoNfVarPed, GoodsAndServicesFillTheirOwnLinesOfEachForm)
{
    const CasoParteServico& c = GetParam();
    banco.executar(QStringLiteral("UPDATE PRODUTO SET TIPOPROD = 'S' WHERE CODPROD = '000001'"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, "
                                  "'Qtd. De Itens', %1, 'S')")
                       .arg(c.linhasBens));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (2, "
                                  "'Serviços', 0, 'S')"));
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (3, "
                                  "'Gera Nota Unica', 0, '%1')")
                       .arg(QLatin1String(c.notaUnica)));
    banco.executar(QStringLiteral("INSERT INTO TABULASERVICO (CODIGO, POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) "
                                  "VALUES (1, 1, 'QuantidadeItens', %1, 'N')")
                       .arg(c.linhasServicos));
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(NUMNF || ':' || CODPROD || ':' || PAGINA, ' ') FROM (SELECT * FROM "
                                   "NFSAIDI ORDER BY NUMNF, ID_ITEM)")),
              c.itens);
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMNF FROM NUMERNF")), c.numerador);
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC C WHERE NOT EXISTS (SELECT 1 FROM NFSAIDI I WHERE "
                                   "I.NUMNF = C.NUMNF AND I.SERIE = C.SERIE)")),
              "0");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ParteServicoNfVarPed,
    ::testing::Values(
        CasoParteServico{"one_goods_line", 1, 1, "N", "00000001:000001:1 00000001:P00001:1 00000002:P00002:2", "2"},
        CasoParteServico{"one_invoice_asked", 1, 1, "S", "00000001:000001:1 00000001:P00001:1 00000001:P00002:2", "1"},
        CasoParteServico{"services_done_first", 2, 1, "N", "00000001:000001:1 00000001:P00001:1 00000001:P00002:1",
                         "1"},
        CasoParteServico{"parts_without_a_size", 0, 0, "N",
                         "00000001:000001:1 00000001:P00001:1 00000001:P00002:1", "1"}),
    [](const auto& Info) { return std::string(Info.param.nome); });

// A form with a service part needs the number of service lines of its
// layout; without it nothing is billed.
TEST_F(FaturamentoNfVarPedTeste, AServicePartWithoutItsLineCountRefusesTheBilling)
{
    const std::string antes = estado();
    banco.executar(QStringLiteral("INSERT INTO TABULANF (POSICAO, NOME, TAMANHO, SELECIONADO_IMPRESSO) VALUES (1, "
                                  "'Serviços', 0, 'S')"));
    EXPECT_FALSE(motor.Execucao().PFaturaSelecao(dlg));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral(
        "Não localizou o campo \"QuantidadeItens\" do tabulador de Serviços de NF.\rNão será possível gerar esta "
        "Nota Fiscal.")))
        << dialogos.textos()[0].toStdString();
    EXPECT_TRUE(visao.focos.contains(QStringLiteral("BtCancelar")));
    EXPECT_EQ(estado(), antes);
}

// Freight paid by the recipient: each order's freight is shared by its
// lines, the invoice's freight is spread over its goods items to the cent
// (the last item taking what is left) and enters the invoice total.
TEST_F(FaturamentoNfVarPedTeste, TheRecipientsFreightIsSpreadOverTheItemsAndEntersTheTotal)
{
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 10 WHERE CODPEDIDO = '00000001'"));
    visao.indices[QStringLiteral("cbTipoFrete")] = 1;
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(FRETE * 100 AS INTEGER) || '/' || CAST(TOTALNF * 100 AS INTEGER) FROM "
                                   "NFSAIDC")),
              "1000/7200");
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(SUM(VLRRATEIOFRETE) * 100 AS INTEGER) FROM NFSAIDI")), "1000");
}

// On a pre-printed form the header's ICMS is worked out from its items and
// the freight's and the taxed expenses' ICMS is added once: the header's
// base and ICMS are the sums of its items', which carry their shares.
TEST_F(FaturamentoNfVarPedTeste, TheFreightAndTaxedExpensesEnterTheHeadersIcmsOnce)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET FRETEINCIDEICMS = 'S', OUTRASDESPESASTRIBUTADAS = 'S' WHERE "
                                  "CODOPER = '500'"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQICM = 18, BASEICM = 100"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 10 WHERE CODPEDIDO = '00000001'"));
    TParametrosBO::destruirInstancia();
    visao.indices[QStringLiteral("cbTipoFrete")] = 1;
    visao.textos[QStringLiteral("OutrasDespesas")] = QStringLiteral("6,00");
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    // Goods of 62.00, freight of 10.00 and expenses of 6.00 at 18 %.
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(BASEICM * 100 AS INTEGER) || '/' || CAST(TOTALICM * 100 AS INTEGER) "
                                   "FROM NFSAIDC")),
              "7800/1404");
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(SUM(VLRBASEICMS) * 100 AS INTEGER) || '/' || CAST(SUM(VLRICMS) * "
                                   "100 AS INTEGER) FROM NFSAIDI")),
              "7800/1404");
}

// On a pre-printed form the IPI of the freight is written with each line
// and counted once: the items' and the header's IPI are that of the goods
// (10 % of 62.00) and of the freight (10 % of 10.00), and so is the total.
TEST_F(FaturamentoNfVarPedTeste, TheFreightsIpiIsCountedOnce)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET IPI = 'S', IPIINCIDEFRETE = 'S' WHERE CODOPER = '500'"));
    banco.executar(QStringLiteral("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES "
                                  "('01', 'GERAIPIVARIOSPEDIDOS', 'I', 1)"));
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET ALIQIPI = 10"));
    banco.executar(QStringLiteral("UPDATE PEDIDOC SET FRETE = 10 WHERE CODPEDIDO = '00000001'"));
    TParametrosBO::destruirInstancia();
    visao.indices[QStringLiteral("cbTipoFrete")] = 1;
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(TOTALIPI * 100 AS INTEGER) || '/' || CAST(FRETE * 100 AS INTEGER) || "
                                   "'/' || CAST(TOTALNF * 100 AS INTEGER) FROM NFSAIDC")),
              "720/1000/7920");
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(SUM(VALORIPI) * 100 AS INTEGER) FROM NFSAIDI")), "720");
}

// An invoice to the walk-in customer code keeps the data typed for it.
TEST_F(FaturamentoNfVarPedTeste, AWalkInCustomersInvoiceKeepsTheTypedData)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'"));
    TParametrosBO::destruirInstancia();
    TClienteAvulsoNfVarPed avulso;
    avulso.Nome = QStringLiteral("FULANO DE TAL");
    avulso.CgcCpf = QStringLiteral("12345678909");
    avulso.Numero = QStringLiteral("12");
    avulso.Complemento = QStringLiteral("FUNDOS");
    motor.Cabecalho().DefinirClienteAvulso(avulso);
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(NUMNF || ':' || NOME || ':' || CGCCPF || ':' || CLIENTEAVULSO || ':' || "
                                   "NUMERONFE || ':' || COMPLEMENTONFE) FROM COMPLNF")),
              "00000001:FULANO DE TAL:12345678909:S:12:FUNDOS");
}

// The checks before the billing: a CFOP not registered for the item's tax
// code refuses; an invoice to the walk-in customer asks for the recipient
// first, and without that window nothing goes on.
TEST_F(FaturamentoNfVarPedTeste, TheChecksRefuseAnUnregisteredCfopAndNeedTheWalkInWindow)
{
    ASSERT_TRUE(motor.Selecao().FCarregaPedidosSelecionados());
    visao.textos[QStringLiteral("TotalFormasPagamento")] = QStringLiteral("62,00");
    visao.textos[QStringLiteral("DiferencaTotal")] = QStringLiteral("0,00");
    banco.executar(QStringLiteral("UPDATE PEDIDOI SET CFOP = '5102', CODTRIBUT = '000'"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP) VALUES ('5405') MATCHING (CFOP)"));
    banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('000', '5405')"));
    EXPECT_FALSE(motor.Execucao().FValidaFaturamento(dlg));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("CFOP do produto 000001 não cadastrado para o código "
                                                            "tributário 000.")});
    banco.executar(QStringLiteral("UPDATE PARAFAT SET GERANFCLIENTEAV = 'S', CLIENTEAV = '00000001'"));
    TParametrosBO::destruirInstancia();
    try {
        motor.Execucao().FValidaFaturamento(dlg);
        ADD_FAILURE() << "the walk-in window is needed";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("Rotina não implementada!"))) << e.Message().toStdString();
    }
}

// With a carrier the goods invoice carries the weight and volumes of its
// lines, in its header and in its transport row with what the clerk typed.
TEST_F(FaturamentoNfVarPedTeste, TheGoodsInvoiceCarriesTheTransportOfItsLines)
{
    banco.executar(QStringLiteral("UPDATE PRODUTO SET PESO = 2 WHERE CODPROD = '000001'"));
    visao.textos[QStringLiteral("CodTranspt")] = QStringLiteral("0001");
    const auto transporte = std::make_shared<TTranspnf>();
    transporte->SetPlaca(QStringLiteral("ABC1234"));
    motor.Cabecalho().DefinirTransporte(transporte);
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT CAST(QTDVOLUMES AS INTEGER) || '/' || CAST(PESOBRUTO AS INTEGER) || '/' || "
                                   "CAST(PESOLIQ AS INTEGER) FROM NFSAIDC")),
              "5/6/6");
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMNF || '/' || CODTRANSP || '/' || PLACA || '/' || CAST(PESOBRUTO AS "
                                   "INTEGER) FROM TRANSPNF")),
              "00000001/0001/ABC1234/6");
}

// A failure while the header is written leaves nothing: no invoice or item,
// the counter, the re-coded walk-in rows and the order's own receivable as
// they were; the clerk is told why.
TEST_F(FaturamentoNfVarPedTeste, AFaultAtTheHeaderLeavesNothingOfTheBilling)
{
    const std::string antes = estado();
    banco.executar(QStringLiteral("CREATE EXCEPTION E_CABECALHO_TESTE 'falha no cabecalho'"));
    banco.executar(QStringLiteral("CREATE TRIGGER T_CABECALHO_TESTE FOR NFSAIDC BEFORE INSERT AS BEGIN EXCEPTION "
                                  "E_CABECALHO_TESTE; END"));
    EXPECT_FALSE(motor.Execucao().PFaturaSelecao(dlg));
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Ocorreu um erro durante a geração da nota fiscal:\r")));
    EXPECT_TRUE(dialogos.textos()[0].contains(QStringLiteral("falha no cabecalho")));
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(antes, "0|0|0|0|ANTIGO|0|000001,P00001");
    EXPECT_TRUE(motor.Execucao().NotasGeradas().isEmpty());
}

// A cash step that cannot run (no cash account) undoes the invoice too.
TEST_F(FaturamentoNfVarPedTeste, ARefusedCashStepUndoesTheInvoice)
{
    banco.executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = NULL"));
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(motor.Execucao().PFaturaSelecao(dlg));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Ocorreu um erro durante a geração da nota fiscal:\rVocê "
                                                            "optou por gerar caixa e nenhuma conta caixa foi "
                                                            "informada nos parâmetros.")});
    EXPECT_EQ(estado(), "0|0|0|0|ANTIGO|0|000001,P00001");
}

// An operation without cash integration asks before billing; declined, the
// billing stops with nothing written and the reason shown alone. The
// option box checked stops the question for good, whatever the answer.
TEST_F(FaturamentoNfVarPedTeste, DecliningTheCashWarningStopsTheBillingWithoutPrefix)
{
    banco.executar(QStringLiteral("UPDATE CDOPERC SET INTCXA = '1' WHERE CODOPER = '500'"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET EXIBIRMSGTELAVARPEDINTCAIXA = 'S'"));
    TParametrosBO::destruirInstancia();
    dlg.sim = false;
    dlg.ciente = true;
    EXPECT_FALSE(motor.Execucao().PFaturaSelecao(dlg));
    EXPECT_EQ(dlg.perguntas,
              QStringList{QStringLiteral("Atenção.|O tipo de operação não está configurado para integrar com o "
                                         "caixa.\rPortanto não será gerado movimentações de caixa para essa "
                                         "nota.\r\rDeseja continuar ?|Não exibir essa mensagem novamente.")});
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Operação cancelada pelo usuário.")});
    EXPECT_EQ(estado(), "0|0|0|0|ANTIGO|0|000001,P00001");
    EXPECT_EQ(texto(QStringLiteral("SELECT EXIBIRMSGTELAVARPEDINTCAIXA FROM PARATLM")), "N");
}

// Without "Emitir NF" the orders become one new order of type 51 linked to
// them, and no invoice is written.
TEST_F(FaturamentoNfVarPedTeste, WithoutAnInvoiceTheOrdersAreMergedIntoANewOrder)
{
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("N");
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    ASSERT_FALSE(motor.Execucao().CodPedidoAgrupado().isEmpty());
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFSAIDC")), "0");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM PEDIDOSAGRUPADOS WHERE CODPEDIDOGERADO = '%1'")
                        .arg(motor.Execucao().CodPedidoAgrupado())),
              "2");
    EXPECT_EQ(texto(QStringLiteral("SELECT TIPOPEDIDO FROM PEDIDOC WHERE CODPEDIDO = '%1'")
                        .arg(motor.Execucao().CodPedidoAgrupado())),
              "51");
    EXPECT_EQ(dlg.destinos, QStringList{QStringLiteral("PEDIDO51")});
}

// "&Faturar" refuses a selection that was not closed, and a payment that
// was not informed, before anything is written.
TEST_F(FaturamentoNfVarPedTeste, BillingNeedsAClosedSelectionAndAPayment)
{
    const QString texto =
        QStringLiteral("É necessário encerrar a seleção dos pedidos e informar as formas de pagamento antes de faturar.");
    motor.Execucao().BtFaturaClick(dlg);
    EXPECT_EQ(dialogos.textos(), QStringList{texto});
    dialogos.limpar();
    motor.Encerramento().DescartarFormaPagamento();
    motor.Execucao().BtFaturaClick(dlg);
    EXPECT_EQ(dialogos.textos(), QStringList{texto});
    EXPECT_EQ(estado(), "0|0|0|0|ANTIGO|0|000001,P00001");
    EXPECT_TRUE(visao.Habilitado(QStringLiteral("BtFatura")));
}

// How a failed run is told: the item a rejection names replaced by its
// code line (the bracket stays), a signing without root node sent to the
// After a paper billing the invoice's duplicatas go through "DUPLINF" and
// its bank slips are looked up by the invoice number ("VP" + number); a
// term of "000" prints duplicatas but never slips.
TEST_F(FaturamentoNfVarPedTeste, APaperBillingPrintsTheDuplicatasAndTheBankSlips)
{
    BoletosFalsos boletos;
    Registro<IServicosBoleto>::Substituicao registro{&boletos};
    banco.executar(QStringLiteral("UPDATE PARATLM SET EMITEDUPLICATANANF = 'S'"));
    banco.executar(QStringLiteral("UPDATE PARAFAT SET IMPBOLETAAPOSFATURAR = 'S', USAPARAMPORFILIAL = 0"));
    TParametrosBO::destruirInstancia();
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    // the invoice's own print first, then the duplicatas
    ASSERT_FALSE(dlg.destinos.isEmpty());
    EXPECT_EQ(dlg.destinos.last(), QStringLiteral("DUPLINF"));
    EXPECT_EQ(boletos.escolhas, QStringList{QStringLiteral("00000001%")});

    boletos.escolhas.clear();
    dlg.destinos.clear();
    motor.Encerramento().FormaPagamento()->GetCondicao().SetCodPrazo(QStringLiteral("000"));
    motor.Financeiro().PImprimeDuplicatasBoletosPapel(dlg, motor.Agrupamento().Documentos().get());
    EXPECT_EQ(dlg.destinos, QStringList{QStringLiteral("DUPLINF")});
    EXPECT_TRUE(boletos.escolhas.isEmpty());
}

// certificate binding with no message, any other text with its reason.
TEST_F(FaturamentoNfVarPedTeste, AFailedRunIsToldByWhatItsTextNames)
{
    struct Certificado : DialogosFaturamentoFalsos {
        int vezes = 0;
        int alertasISS = 0;
        void PAssociaCertificado() override { ++vezes; }
        void AlertaAliquotaISS() override { ++alertasISS; }
    } certificado;
    motor.Execucao().PTrataFalhaFaturamento(QStringLiteral("Rejeicao: NCM invalido [nItem:12] no item"), certificado);
    motor.Execucao().PTrataFalhaFaturamento(QStringLiteral("Nó Raiz"), certificado);
    motor.Execucao().PTrataFalhaFaturamento(QStringLiteral("Falha: Nó Raiz"), certificado);
    // the city's refusal of the ISS rate shows its alert alone
    motor.Execucao().PTrataFalhaFaturamento(
        QStringLiteral("E116 - A alíquota de ISS referente ao código da atividade 1.07 está incorreta."), certificado);
    EXPECT_EQ(certificado.vezes, 1);
    EXPECT_EQ(certificado.alertasISS, 1);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{QStringLiteral("Não foi possível realizar a emissão da nota fiscal.\rMotivo: Rejeicao: NCM "
                                          "invalido .\r\nCódigo/Referência: ] no item"),
                           QStringLiteral("Não foi possível realizar a emissão da nota fiscal:\rMotivo: Falha: Nó Raiz")}));
}

// --- the NF-e after the commit -------------------------------------------------

class EnvioNFeFaturamentoFalso : public IEnvioNFe {
public:
    QString resposta;
    QStringList enviadas;
    QStringList notasGravadas;  // the invoices stored when the NF-e left
    std::function<QString()> notas;
    TRetornoEnvioNFe EnviaNFe(const TEnvioNFe& Envio) override
    {
        enviadas << Envio.NumNF + QLatin1Char('/') + Envio.Serie;
        notasGravadas << notas();
        return retornoEnvioNFeTeste(resposta);
    }
};

class CancelaFaturamentoFalso : public ICancelaFatur {
public:
    explicit CancelaFaturamentoFalso(QStringList& Chamadas) : chamadas_(Chamadas) {}
    void PEstornaMvGeral(const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&) override
    {
    }
    bool FCancelaFaturamento(const QString&, const QString&, const QString&, const QString& NumNF,
                             const QString& Serie, const QString&, const TOpcoesCancelaFaturamento&) override
    {
        chamadas_ << NumNF + QLatin1Char('/') + Serie;
        return true;
    }

private:
    QStringList& chamadas_;
};

// The branch issues NF-e: the number comes from the series' numbering in
// the run, the invoice is committed before it leaves, and a send that fails
// undoes the billing.
class FaturamentoNFeNfVarPedTeste : public FaturamentoNfVarPedTeste {
protected:
    EnvioNFeFaturamentoFalso envio;
    QStringList cancelamentos;

    void SetUp() override
    {
        FaturamentoNfVarPedTeste::SetUp();
        banco.executar(QStringLiteral("DELETE FROM PEDIDOI WHERE CODPROD = 'P00001'"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                      "MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', "
                                      "0)"));
        TParametrosBO::destruirInstancia();
        motor.FormCreate();
        ASSERT_TRUE(motor.UsaNFe());
        ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
        motor.Selecao().PMarcaTodosPedidos(true);
        motor.Selecao().FTotalizaSelecionados();
        visao.textos[QStringLiteral("Serie")].clear();
        envio.notas = [this] { return QString::fromStdString(texto(QStringLiteral("SELECT LIST(NUMNF) FROM NFSAIDC"))); };
        Registro<IEnvioNFe>::registrar(&envio);
        Registro<TFabricaCancelaFatur>::registrar(
            [this](TSQLConnection*, bool) { return std::make_shared<CancelaFaturamentoFalso>(cancelamentos); });
        dialogos.limpar();
    }
    void TearDown() override
    {
        Registro<IEnvioNFe>::registrar(nullptr);
        Registro<TFabricaCancelaFatur>::registrar({});
        TEmissorNFBO::destruirInstancia();
        FaturamentoNfVarPedTeste::TearDown();
    }
};

TEST_F(FaturamentoNFeNfVarPedTeste, TheNFeLeavesOnceAfterTheCommitWithTheNumberOfItsSeries)
{
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(envio.enviadas, QStringList{QStringLiteral("00000001/1")});
    EXPECT_EQ(envio.notasGravadas, QStringList{QStringLiteral("00000001")});
    EXPECT_EQ(texto(QStringLiteral("SELECT NUMERO FROM NUMERACAOSERIENFE")), "1");
    EXPECT_EQ(texto(QStringLiteral("SELECT COUNT(*) FROM NFEPEDI WHERE NUMNF = '00000001'")), "2");
    EXPECT_TRUE(cancelamentos.isEmpty());
}

// With the branch's NF-e log on, the run writes its steps there: the start,
// each line's activity, the invoice each line goes to and the links written.
TEST_F(FaturamentoNFeNfVarPedTeste, TheRunWritesItsStepsToTheNFeLogWhenTheBranchKeepsIt)
{
    banco.executar(QStringLiteral("UPDATE PARANFE SET LOG = 'S' WHERE CODEMPRESA = '01'"));
    TParametrosBO::destruirInstancia();
    LiberarLog();
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    AguardarGravacaoLog();
    QString log;
    for (const QFileInfo& f : QDir(PastaLog()).entryInfoList(QDir::Files)) {
        QFile arquivo(f.filePath());
        if (arquivo.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(arquivo.readAll());
    }
    LiberarLog();
    for (const QString& linha : {QStringLiteral("Emissão Nota Fiscal"), QStringLiteral("Grid-Produto "),
                                 QStringLiteral("NfVarPed, Nota de produto:00000001, Serie:1."),
                                 QStringLiteral("NfVarPed, gravar nfepedi, nota:00000001, Serie:1.")})
        EXPECT_TRUE(log.contains(linha)) << linha.toStdString() << "\n" << log.toStdString();
}

// An electronic run's cash sale moves the cash of the condition only when
// the invoice parameters ask for cash on sales paid at sight; the history
// names the invoice and its series.
class CaixaNFeNfVarPedTeste : public FaturamentoNFeNfVarPedTeste,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(CaixaNFeNfVarPedTeste, ACashSaleMovesCashOnlyWhenTheParametersAskForIt)
{
    banco.executar(QStringLiteral("UPDATE PARANF SET GERARCTACXAPGTOVISTA = '%1'").arg(QLatin1String(GetParam())));
    TParametrosBO::destruirInstancia();
    motor.Encerramento().FormaPagamento()->ValorDinheiro = 0;
    TCondicaoPagamento& c = motor.Encerramento().FormaPagamento()->GetCondicao();
    c.SetCodPrazo(QStringLiteral("000"));
    c.SetValorTotal(62);
    auto parcelas = std::make_unique<TColParcelas>();
    parcelas->Adicionar(new TParcelas(QString(), 0, 62, QDate(2026, 12, 19), QString()));
    c.SetParcelas(std::move(parcelas));
    ASSERT_TRUE(motor.Execucao().PFaturaSelecao(dlg)) << dialogos.textos().join(u'\n').toStdString();
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(HISTORICO || ':' || CAST(VALORMOV * 100 AS INTEGER)) FROM MOVIMEN")),
              QLatin1String(GetParam()) == QLatin1String("S") ? "Ref. Nota 00000001/1 do dia 19/12/2026:6200" : "");
}

INSTANTIATE_TEST_SUITE_P(Parametro, CaixaNFeNfVarPedTeste, ::testing::Values("N", "S"));

// With a service of the second order on its own service invoice, the
// refused NF-e undoes both documents of the run.
TEST_F(FaturamentoNFeNfVarPedTeste, ARefusedSendUndoesEveryDocumentOfTheRunAndIsRaised)
{
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('S00001', 'MAO DE "
                                  "OBRA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                  "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, ALIQISS, CANCELADO) "
                                  "VALUES ('01', '51', '00000002', '00000001', 'S00001', '0000', 3, 3, 1, 30, 30, 5, "
                                  "'N')"));
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    motor.FormCreate();
    ASSERT_TRUE(motor.Selecao().PLocalizaPedidos());
    motor.Selecao().PMarcaTodosPedidos(true);
    motor.Selecao().FTotalizaSelecionados();
    dialogos.limpar();
    envio.resposta = QStringLiteral("Rejeicao: 999 - Erro nao catalogado");
    try {
        motor.Execucao().PFaturaSelecao(dlg);
        ADD_FAILURE() << "no failure raised";
    } catch (const std::exception& e) {
        EXPECT_EQ(MensagemDe(e), envio.resposta);
    }
    EXPECT_EQ(envio.enviadas, QStringList{QStringLiteral("00000001/1")});
    EXPECT_EQ(envio.notasGravadas, QStringList{QStringLiteral("00000001,00000001")});
    EXPECT_EQ(texto(QStringLiteral("SELECT LIST(SERIE || ':' || CODPROD, ' ') FROM (SELECT * FROM NFSAIDI ORDER BY "
                                   "SERIE, ID_ITEM)")),
              "1:000001 A:S00001");
    EXPECT_EQ(cancelamentos, (QStringList{QStringLiteral("00000001/1"), QStringLiteral("00000001/A")}));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_billing_faturamento_nf_var_ped_test
