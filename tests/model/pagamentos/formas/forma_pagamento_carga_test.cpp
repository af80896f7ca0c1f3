// Loading the payment forms a sale already stored into the billing's
// composite: the DAV rows of a DAV sale, the billing-closing rows and the
// documents of any other order, one case per row of the table.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace teste_model_pagamentos_formas_forma_pagamento_carga_test {

namespace {

// Used both for the session and for each composite. The budget cases count from it: from 27
// February to this day are 10 days.
const QDate kMovimento(2026, 3, 9);

// The table of cases runs inside a single test, so its cases share one database and the rows of
// one stay for those after it. SetUp prepares branch 01, under which the cases store their orders.
class CargaFormasPagamento : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(kMovimento.startOfDay());
        banco.executar("UPDATE FILIAIS SET CGC = '11222333000181' WHERE CODEMPRESA = '01'");
    }
    void TearDown() override
    {
        // The session and the connection holder are singletons; left alive, they would carry this
        // branch and date into other tests.
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    ConexaoDosParametros conexaoParametros;
    std::unique_ptr<TSQLConnection> cn;
};

// An order of branch "01" in the composite.
void pedido(TFormaPagamentoMovanta& Forma, const char* Tipo, const char* Codigo, const char* IdDavpv = "")
{
    // IdDavpv decides where the load looks: with it the DAVPV tables of that DAV are read, without
    // it the closing row and the documents filed under the order's type and code.
    auto* p = new TPedidos;
    p->SetCodEmpresa(QStringLiteral("01"));
    p->SetTipoPedido(QLatin1String(Tipo));
    p->SetCodPedido(QLatin1String(Codigo));
    p->SetIdDavpv(QLatin1String(IdDavpv));
    Forma.Pedidos().Adicionar(p);
}

// One case runs in the order of its fields: linhas is executed, preparar fills the composite, the
// load runs, and then either conferir checks the result or falha is compared with the message.
struct Caso {
    const char* nome;
    // These rows are never removed, so each case uses its own order codes, and a case may build on
    // a row inserted further up.
    std::vector<const char*> linhas;  // what the sale stored
    std::function<void(TFormaPagamentoMovanta&)> preparar;
    // May be null when the load is expected to fail, since there is no result to look at then.
    std::function<void(const TFormaPagamentoMovanta&)> conferir;
    const char* falha = nullptr;  // the start of the message the load stops with
    // Passed straight to the load; the deposits case is the one that turns it on.
    bool apenasCreditos = false;
};

}  // namespace

// The order of the table matters. Register 0701 and budget 00000017 are inserted by one case and
// used by later ones, and the layout version set for the refusal case is put back by the case
// after it.
TEST_F(CargaFormasPagamento, CasosDaCarga)
{
    const Caso casos[] = {
        {"sem pedidos nada se carrega e o troco fica",
         {"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) VALUES ('01', '56', '00000001', 9)"},
         [](TFormaPagamentoMovanta& f) {
             // The composite starts with change, cash and a cheque but no order, while a closing
             // row of 9 exists in the database.
             f.ValorTroco = 7;
             f.ValorDinheiro = 3;
             f.Cheques().Adicionar(new TFormaCheque);
         },
         [](const TFormaPagamentoMovanta& f) {
             // The load empties cash and cheques before reading, so leftovers do not mix with
             // stored values. The change is the exception and keeps its 7, and without an order
             // the stored 9 is not picked up.
             EXPECT_DOUBLE_EQ(f.ValorTroco, 7);
             EXPECT_DOUBLE_EQ(f.ValorDinheiro, 0);
             EXPECT_EQ(f.Cheques().Count(), 0);
             EXPECT_EQ(f.Convenios().Count(), 0);
         }},
        {"troco do DAV menor que o dinheiro sai do dinheiro",
         {"INSERT INTO DAVPV_DINHEIRO (CODEMPRESA, ID_DAVPV, VALOR) VALUES ('01', '0100000000101', 50)",
          "INSERT INTO DAV_ENCERRAMENTO (ID_ENCERRA, CODEMPRESA, ID_DAV, TROCOGERADO, CREDITOGERADO) "
          "VALUES (1, '01', '0100000000101', 5, 0)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000101", "0100000000101"); },
         [](const TFormaPagamentoMovanta& f) {
             // The change of 5 fits in the cash of 50, so it is netted there: 50 - 5 = 45, and no
             // change remains.
             EXPECT_DOUBLE_EQ(f.ValorDinheiro, 45);
             EXPECT_DOUBLE_EQ(f.ValorTroco, 0);
         }},
        {"troco do DAV maior que o dinheiro vira troco",
         {"INSERT INTO DAVPV_DINHEIRO (CODEMPRESA, ID_DAVPV, VALOR) VALUES ('01', '0100000000102', 3)",
          "INSERT INTO DAV_ENCERRAMENTO (ID_ENCERRA, CODEMPRESA, ID_DAV, TROCOGERADO, CREDITOGERADO) "
          "VALUES (2, '01', '0100000000102', 5, 0)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000102", "0100000000102"); },
         [](const TFormaPagamentoMovanta& f) {
             // A change of 5 cannot come out of 3 in cash, so the cash stays whole and the change
             // is kept as such.
             EXPECT_DOUBLE_EQ(f.ValorDinheiro, 3);
             EXPECT_DOUBLE_EQ(f.ValorTroco, 5);
         }},
        {"dinheiro de dois encerramentos menos o troco do que teve dinheiro",
         {"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRTROCO) "
          "VALUES ('01', '56', '00000201', 100, 10)",
          "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRTROCO) "
          "VALUES ('01', '56', '00000202', 0, 5)"},
         [](TFormaPagamentoMovanta& f) {
             // The two closings add up to 100 - 10 = 90. The second one has a change of 5 but no
             // cash, so that change is ignored; subtracting it as well would give 85.
             pedido(f, "56", "00000201");
             pedido(f, "56", "00000202");
         },
         [](const TFormaPagamentoMovanta& f) { EXPECT_DOUBLE_EQ(f.ValorDinheiro, 90); }},
        {"parcelas digitadas no pedido com o resto na ultima",
         {"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', '56', '00000301', 100)",
          "INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01, VLRPARC02, VENCPARC02, "
          "VLRPARC03, VENCPARC03) VALUES ('01', '56', '00000301', 33.333, '2026-04-09', 33.333, '2026-05-09', "
          "33.333, '2026-06-09')"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "56", "00000301"); },
         [](const TFormaPagamentoMovanta& f) {
             const TColParcelas& p = *f.GetCondicao().GetParcelas();
             // A failed ASSERT leaves this lambda, not the whole test, so the item accesses below
             // are skipped and the next case still runs.
             ASSERT_EQ(p.Count(), 3);
             EXPECT_DOUBLE_EQ(p.GetItem(0)->GetValor(), 33.33);
             EXPECT_DOUBLE_EQ(p.GetItem(1)->GetValor(), 33.33);
             // The installments are stored as 33.333 and rounded to 33.33, and the last one takes
             // the remainder, 100 - 66.66. That subtraction need not give exactly 33.34 in binary,
             // hence the tolerance.
             EXPECT_NEAR(p.GetItem(2)->GetValor(), 33.34, 1e-9);
             EXPECT_EQ(p.GetItem(2)->GetVencimento(), QDate(2026, 6, 9));
             // The closing row has no term code, and typed installments do not invent one.
             EXPECT_TRUE(f.GetCondicao().GetCodPrazo().isEmpty());
         }},
        {"pedido 55 a vista em dinheiro nada tem a receber",
         {"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRRECEBER, CODPRAZO) "
          "VALUES ('01', '55', '00000401', 30, 30, '000')"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000401"); },
         [](const TFormaPagamentoMovanta& f) {
             // The row stores 30 both as cash and as receivable, with term 000. Counting both
             // would load the same money twice, so the receivable comes back as 0 and the term as
             // empty.
             EXPECT_DOUBLE_EQ(f.ValorDinheiro, 30);
             EXPECT_DOUBLE_EQ(f.GetCondicao().GetValorTotal(), 0);
             EXPECT_TRUE(f.GetCondicao().GetCodPrazo().isEmpty());
         }},
        {"sem prazo no encerramento vale o prazo do DAV do pedido",
         {"INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', '56', '00001501', 50)",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, FATURADO) "
          "VALUES ('01', '56', '00001501', '0100000001501', 'S')",
          "INSERT INTO DAVPV_RECEBER (CODEMPRESA, ID_DAVPV, CODPRAZO, VALOR) VALUES ('01', '0100000001501', '030', 50)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "56", "00001501"); },
         [](const TFormaPagamentoMovanta& f) {
             // The closing row brings the 50 but no term. The load goes from the order to its
             // PEDIDOC row, from there to the DAV in ID_DAVPV, and takes the 030 of that DAV's
             // receivable.
             EXPECT_EQ(f.GetCondicao().GetCodPrazo(), QStringLiteral("030"));
             EXPECT_TRUE(f.GetCondicao().GetPrazoCarregado());
             EXPECT_DOUBLE_EQ(f.GetCondicao().GetValorTotal(), 50);
         }},
        {"receber do DAV pelo prazo",
         {"INSERT INTO DAVPV_RECEBER (CODEMPRESA, ID_DAVPV, CODPRAZO, VALOR, TIPODOC) "
          "VALUES ('01', '0100000000501', '003', 120, 'DP')"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000501", "0100000000501"); },
         [](const TFormaPagamentoMovanta& f) {
             // Term, value and document type come from the DAV's receivable row; no closing row
             // exists for this order.
             EXPECT_EQ(f.GetCondicao().GetCodPrazo(), QStringLiteral("003"));
             EXPECT_DOUBLE_EQ(f.GetCondicao().GetValorTotal(), 120);
             EXPECT_EQ(f.GetCondicao().GetTipoDocto(), QStringLiteral("DP"));
             EXPECT_TRUE(f.GetCondicao().GetPrazoCarregado());
         }},
        {"receber do DAV digitado a mao",
         {"INSERT INTO DAVPV_RECEBERMANUALCAB (CODEMPRESA, ID_DAVPV, DTEMISSAO, VALORRECEBER, TIPODOC) "
          "VALUES ('01', '0100000000502', '2026-03-05', 70, 'BL')",
          "INSERT INTO DAVPV_RECEBERMANUALPARC (CODEMPRESA, ID_DAVPV, NUMEROPARCELA, VENCIMENTO, VALOR) "
          "VALUES ('01', '0100000000502', 2, '2026-05-05', 30)",
          "INSERT INTO DAVPV_RECEBERMANUALPARC (CODEMPRESA, ID_DAVPV, NUMEROPARCELA, VENCIMENTO, VALOR) "
          "VALUES ('01', '0100000000502', 1, '2026-04-05', 40)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000502", "0100000000502"); },
         [](const TFormaPagamentoMovanta& f) {
             const TCondicaoPagamento& c = f.GetCondicao();
             // The total comes from the header row and agrees with the two installments, 40 + 30.
             EXPECT_DOUBLE_EQ(c.GetValorTotal(), 70);
             EXPECT_EQ(c.GetQuantidadeParcelasManual(), 2);
             // The issue date is the header's 5 March, not the movement date of 9 March.
             EXPECT_EQ(c.GetDtEmissao(), QDate(2026, 3, 5));
             ASSERT_EQ(c.GetParcelas()->Count(), 2);
             // Installment 2 is inserted before installment 1, so finding the 40 first shows that
             // the list follows NUMEROPARCELA and not the order of insertion.
             EXPECT_DOUBLE_EQ(c.GetParcelas()->GetItem(0)->GetValor(), 40);
             EXPECT_EQ(c.GetParcelas()->GetItem(1)->GetVencimento(), QDate(2026, 5, 5));
         }},
        {"cartao do DAV de modelo 2 espera a operacao TEF",
         {"INSERT INTO CARTCON (CODIGO, NOME, MODELOCARTAO, CODPRAZO) VALUES ('0601', 'CREDITO', 2, '030')",
          "INSERT INTO DAVPV_CARTAO (CODEMPRESA, ID_DAVPV, CODADM, VLRCARTAO, VLRACRESCIMO) "
          "VALUES ('01', '0100000000601', '0601', 100, 2.5)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000601", "0100000000601"); },
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.Convenios().Count(), 1);
             const TFormaConvenio& c = *f.Convenios().GetItem(0);
             EXPECT_EQ(c.GetCodConvenio(), QStringLiteral("0601"));
             // The stored row has no holder name; this text is filled in by the load for a card
             // that goes through TEF.
             EXPECT_EQ(c.GetConveniado(), QStringLiteral("Cartão - TEF"));
             // The term comes from the card's register, CARTCON, as the DAV row has none.
             EXPECT_EQ(c.GetCodPrazo(), QStringLiteral("030"));
             // The surcharge is part of the entry's value: 100 + 2.5.
             EXPECT_DOUBLE_EQ(c.GetValor(), 102.5);
             // The register says model 2, while the entry carries 3; the two numberings must not
             // be compared with each other.
             EXPECT_EQ(c.GetModeloCartao(), 3);
             EXPECT_EQ(c.GetFormaPagto(), 3);
             // The entry stays unprocessed until the TEF operation is done, and that is what
             // ExisteTefPendente() reports below.
             EXPECT_FALSE(c.GetProcessado());
             EXPECT_TRUE(f.ExisteTefPendente());
         }},
        {"convenio do DAV ja processado",
         {"INSERT INTO CARTCON (CODIGO, NOME, CODPRAZO) VALUES ('0701', 'CONVENIO', '015')",
          "INSERT INTO DAVPV_CONVENIO (CODEMPRESA, ID_DAVPV, CODCONVENIO, MATRICULA, CONVENIADO, VALOR) "
          "VALUES ('01', '0100000000701', '0701', 'M-1', 'ANA', 45.9)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000701", "0100000000701"); },
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.Convenios().Count(), 1);
             const TFormaConvenio& c = *f.Convenios().GetItem(0);
             EXPECT_EQ(c.GetMatricula(), QStringLiteral("M-1"));
             // As with the card, the term 015 is taken from the CARTCON register. That register
             // row is reused by later cases.
             EXPECT_EQ(c.GetCodPrazo(), QStringLiteral("015"));
             EXPECT_DOUBLE_EQ(c.GetValor(), 45.9);
             // Unlike the TEF card above, a covenant stored by the DAV has nothing left to wait
             // for, so it arrives as processed.
             EXPECT_TRUE(c.GetProcessado());
             EXPECT_EQ(c.GetFormaPagto(), 2);
         }},
        {"NF-e 4.00 recusa convenio de cliente pessoa fisica",
         {"UPDATE OR INSERT INTO PARANFE (CODEMPRESA, VERSAOLAYOUT) VALUES ('01', '4.00') MATCHING (CODEMPRESA)",
          "INSERT INTO CLIENTE (CODCLIENTE, NOME, PESSOA_FJ, CGCCPF) VALUES ('00000801', 'ANA', 'F', '12345678901')",
          "INSERT INTO CARTCON (CODIGO, NOME, CODCLIENTE) VALUES ('0801', 'CONVENIO F', '00000801')",
          "INSERT INTO DAVPV_CONVENIO (CODEMPRESA, ID_DAVPV, CODCONVENIO, MATRICULA, VALOR) "
          "VALUES ('01', '0100000000801', '0801', 'M-2', 10)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00000801", "0100000000801"); }, nullptr,
         "Erro ao preencher convênio.\rMotivo: O cliente associado a administradora de cartão deve ser pessoa "
         "jurídica.\r\n\r\nPara realizar a alteração acesse:"},
        {"convenio do encerramento antigo",
         {"UPDATE PARANFE SET VERSAOLAYOUT = '3.10' WHERE CODEMPRESA = '01'",
          "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CONVENIO, MATRICULA, CONVENIADO, VLRCONVENIO) "
          "VALUES ('01', '56', '00000901', '0701', 'M-9', 'BETO', 12)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "56", "00000901"); },
         [](const TFormaPagamentoMovanta& f) {
             // This case puts the layout version back to 3.10 before loading, because the refusal
             // case before it left 4.00 in the shared database. Covenant 0701 was registered two
             // cases earlier.
             ASSERT_EQ(f.Convenios().Count(), 1);
             EXPECT_EQ(f.Convenios().GetItem(0)->GetCodPrazo(), QStringLiteral("015"));
             EXPECT_DOUBLE_EQ(f.Convenios().GetItem(0)->GetValor(), 12);
             // A covenant read from the closing row arrives unprocessed, the opposite of one read
             // from the DAV.
             EXPECT_FALSE(f.Convenios().GetItem(0)->GetProcessado());
         }},
        {"movimento da carteira digital e debito ficam fora dos depositos",
         {"INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMORD, NUMDOCORIG, DC, "
          "VALORMOV, IDPAGAMENTODIGITAL) VALUES ('01', '001', '1234', '99', '2026-03-09', '01', '000000000001', '5600001001', 'C', "
          "10, 7)",
          "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMORD, NUMDOCORIG, DC, "
          "VALORMOV, IDPAGAMENTODIGITAL) VALUES ('01', '001', '1234', '99', '2026-03-09', '01', '000000000002', '5600001001', 'D', "
          "20, 0)",
          "INSERT INTO MOVIBAN (CODEMPRESA, CODBANCO, CODAGEN, CONTA, DATAMOV, TIPOLANC, NUMORD, NUMDOCORIG, DC, "
          "VALORMOV, IDPAGAMENTODIGITAL) VALUES ('01', '001', '1234', '99', '2026-03-09', '01', '000000000003', '5600001001', 'C', "
          "30, 0)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "56", "00001001"); },
         [](const TFormaPagamentoMovanta& f) {
             // Three movements belong to the order. The 10 is tied to a digital payment (7) and
             // would be counted again with the wallet, and the 20 is a debit; the credit of 30
             // without a payment id is the one deposit.
             ASSERT_EQ(f.Bancos().Count(), 1);
             EXPECT_EQ(f.Bancos().GetItem(0)->GetNumOrd(), QStringLiteral("000000000003"));
             EXPECT_DOUBLE_EQ(f.Bancos().GetItem(0)->GetValorMov(), 30);
         },
         nullptr, true},
        {"financiamento guardado bruto volta liquido",
         {"INSERT INTO FINANCIAMENTO (CODEMPRESA, TIPOVENDA, CODVENDA, CODFINANCEIRA, DESCFORMAPGTO, "
          "VALORFINANCIADO, SEGUROFINANCIAMENTO, TAC, TACLOJA, NUMPRESTACOES) "
          "VALUES ('01', '56', '00001101', '01', 'cheque pre', 1100, 50, 30, 20, 10)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "56", "00001101"); },
         [](const TFormaPagamentoMovanta& f) {
             // The stored 1100 includes insurance and both fees: 1100 - 50 - 30 - 20 = 1000 is
             // what was financed.
             EXPECT_DOUBLE_EQ(f.Financiamento().GetValorFinanciado(), 1000);
             // The description "cheque pre" is turned into a code by RetornaCodFormaVinculo,
             // tested on its own at the end.
             EXPECT_EQ(f.Financiamento().GetCodFormaVinculo(), QStringLiteral("02"));
             EXPECT_EQ(f.Financiamento().GetNumPrestacoes(), 10);
         }},
        {"financiamento do DAV",
         {"INSERT INTO DAVPV_FINANCIAMENTO (CODEMPRESA, ID_DAVPV, CODFINANCEIRA, CODPLANO, VALOR, FORMAPAGAMENTO, "
          "VLRMENSALIDADE, QTDPARCELAS, TAC, TACPROMOCIONAL, COEFICIENTESELECIONADO) "
          "VALUES ('01', '0100000001201', '01', 'P1', 900, 'Carnet loja', 99, 10, 15, 5, 0)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00001201", "0100000001201"); },
         [](const TFormaPagamentoMovanta& f) {
             const TFormaFinanciamento& fi = f.Financiamento();
             // A DAV stores the financed value without its fees, so the 900 is taken as it stands;
             // nothing is subtracted as in the case above.
             EXPECT_DOUBLE_EQ(fi.GetValorFinanciado(), 900);
             EXPECT_EQ(fi.GetCodFormaVinculo(), QStringLiteral("01"));
             EXPECT_EQ(fi.GetCoeficiente(), QStringLiteral("MENOS15"));
             // The store's fee is read from TACPROMOCIONAL, not from the TAC of 15.
             EXPECT_DOUBLE_EQ(fi.GetTacLoja(), 5);
             EXPECT_EQ(fi.GetNumPrestacoes(), 10);
         }},
        {"cheques e deposito do DAV",
         {"INSERT INTO DAVPV_CHEQUE (CODEMPRESA, ID_DAVPV, CODBANCO, CODAGENCIA, CONTA, NUMCHEQUE, DT_EMISSAO, "
          "DT_ENTRADA, VLRCHEQUE, SACADO) VALUES ('01', '0100000001301', '001', '1234', '55', '000101', "
          "'2026-03-05', '2026-04-05', 150, 'JOAO')",
          "INSERT INTO DAVPV_DEPOSITO (CODEMPRESA, ID_DAVPV, CODBANCO, CODAGENCIA, CONTA, DOCUMENTO, VALOR) "
          "VALUES ('01', '0100000001301', '001', '1234', '77', 'DEP-1', 80)"},
         [](TFormaPagamentoMovanta& f) { pedido(f, "55", "00001301", "0100000001301"); },
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.Cheques().Count(), 1);
             // The entry date of 5 April lies after both the issue date and the movement date,
             // which makes the cheque post-dated.
             EXPECT_TRUE(f.Cheques().GetItem(0)->PreDatado());
             EXPECT_DOUBLE_EQ(f.Cheques().GetItem(0)->GetVlrCheque(), 150);
             ASSERT_EQ(f.Bancos().Count(), 1);
             EXPECT_EQ(f.Bancos().GetItem(0)->GetNumDoc(), QStringLiteral("DEP-1"));
             // The DAV's deposit row has no origin document, so it is built from order type 55 and
             // code 00001301.
             EXPECT_EQ(f.Bancos().GetItem(0)->GetNumDocOrig(), QStringLiteral("5500001301"));
             // The deposit is still an intention of the DAV, without a bank movement number; the
             // one read from MOVIBAN in the deposits case does have its number.
             EXPECT_TRUE(f.Bancos().GetItem(0)->GetNumOrd().isEmpty());
         }},
        {"credito reservado pelo DAV e carteira digital paga",
         {"INSERT INTO DAVPV_CREDITO (CODEMPRESA, ID_DAVPV, TIPODOCUMENTO, DOCUMENTO, TIPOREGISTRO, "
          "TIPODOCUMENTOBAIXA, DOCUMENTOBAIXA, VALORRESERVADO, CODEMPRESAORIGEM) "
          "VALUES ('01', '0100000001401', 'DV', '00000010', 'M', '55', '00001401', 25, ' ')",
          "INSERT INTO PAGAMENTODIGITAL (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, VALOR, STATUS, "
          "IDCARTEIRADIGITAL, IDCONFIGCARTEIRADIGITAL) VALUES (901, '01', '55', '00001401', '0100000001401', 60, 2, 1, 1)",
          "INSERT INTO PAGAMENTODIGITAL (ID, CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, VALOR, STATUS, "
          "IDCARTEIRADIGITAL, IDCONFIGCARTEIRADIGITAL) VALUES (902, '01', '55', '00001401', '0100000001401', 9, 0, 1, 1)"},
         [](TFormaPagamentoMovanta& f) {
             // Loads a DAV for an invoice that is being issued: the order gives the key to search
             // by, and NumeroNF the number the payments will be filed under.
             pedido(f, "55", "00001401", "0100000001401");
             f.SemReceber = true;
             f.TipoPedido = QStringLiteral("55");
             f.NumeroNF = QStringLiteral("000123");
         },
         [](const TFormaPagamentoMovanta& f) {
             // The 25 is what the DAV reserved; finding it also switches on the use of credit.
             EXPECT_DOUBLE_EQ(f.ValorCredito, 25);
             EXPECT_TRUE(f.UsarCredito);
             // Of the two stored payments, the one with status 2 is loaded and the one with status
             // 0 is left out.
             ASSERT_EQ(f.CarteiraDigital().Count(), 1);
             const TPagamentoDigital& p = *f.CarteiraDigital().GetItem(0);
             // The payment comes back as a new one: id 0 instead of 901, the invoice number in
             // place of the order code, and no link to the DAV. Saving it therefore cannot be
             // mistaken for the stored row.
             EXPECT_EQ(p.GetId(), 0);
             EXPECT_DOUBLE_EQ(p.GetValor(), 60);
             EXPECT_EQ(p.GetCodPedido(), QStringLiteral("000123"));
             EXPECT_TRUE(p.GetID_DAVPV().isEmpty());
         }},
        {"venda de ordem de servico toma prazo parcelas cheque e credito da OS",
         {"INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, TIPOPEDIDO, CODCLIENTE, CODEMPRESA, CODPRAZO) "
          "VALUES (7, '56', '00000001', '01', '045')",
          "INSERT INTO OS_OSENCERRAMENTO (IDOS_OSCABECALHO, CODPEDIDO) VALUES (7, '00001601')",
          "INSERT INTO OS_PROPRIEDADE (CODEMPRESA, TIPODOCTOVENDAPRAZO) VALUES ('01', 'OP')",
          "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER) VALUES ('01', '56', '00001601', 200)",
          "INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01, VLRPARC02, VENCPARC02) "
          "VALUES ('01', 'OS', '00000007', 120, '2026-04-09', 80, '2026-05-09')",
          "INSERT INTO PARCPEDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRPARC01, VENCPARC01) "
          "VALUES ('01', '56', '00001601', 200, '2026-04-01')",
          "INSERT INTO PRETERC (CODEMPRESA, NUMDOCORIG, CODBANCO, CODAGEN, CONTA, NUMCHEQUE, VLRCHEQUE, "
          "DT_EMISSAO, DT_ENTRADA) VALUES ('01', 'OS00000007', '001', '1234', '55', '000701', 40, '2026-03-09', "
          "'2026-03-09')",
          "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, TIPODOCUMENTOBAIXA, "
          "DOCUMENTOBAIXA, CODEMPRESAORIGEM, VALORMOVIMENTO) "
          "VALUES ('01', 'DV', '00000070', '00000001', 'M', 'OS', '00000007', '01', 15)"},
         [](TFormaPagamentoMovanta& f) {
             // The order is tied to service order 7 by OS_OSENCERRAMENTO. The service order's own
             // documents are filed under type OS and its number padded to eight digits, 00000007,
             // which is the key of its installments, cheque and credit.
             f.CodCliente = QStringLiteral("00000001");
             pedido(f, "56", "00001601");
         },
         [](const TFormaPagamentoMovanta& f) {
             const TCondicaoPagamento& c = f.GetCondicao();
             // The closing row gives the 200 to receive but no term; 045 is the term of the
             // service order's header.
             EXPECT_EQ(c.GetCodPrazo(), QStringLiteral("045"));
             EXPECT_DOUBLE_EQ(c.GetValorTotal(), 200);
             // The service order's installments, not the order's own.
             ASSERT_EQ(c.GetParcelas()->Count(), 2);
             EXPECT_DOUBLE_EQ(c.GetParcelas()->GetItem(0)->GetValor(), 120);
             EXPECT_DOUBLE_EQ(c.GetParcelas()->GetItem(1)->GetValor(), 80);
             ASSERT_EQ(f.Cheques().Count(), 1);
             EXPECT_EQ(f.Cheques().GetItem(0)->GetNumCheque(), QStringLiteral("000701"));
             EXPECT_DOUBLE_EQ(f.ValorCredito, 15);
             // Tells the billing that the credit was used under the service order and not under
             // the sale's own order type.
             EXPECT_EQ(f.TipoDocumentoBaixa, QStringLiteral("OS"));
         }},
        {"orcamento com duas parcelas e vencimentos atualizados",
         {"INSERT INTO ORCCABE (CODEMPRESA, CODORC, TOTALORCAMENTO, DATAORCAMENTO, DATAALTERACAO, VENCPARC01, "
          "VLRPARC01, VENCPARC02, VLRPARC02) VALUES ('01', '00000017', 100, '2026-02-20', '2026-02-27', "
          "'2026-03-27', 60, '2026-04-27', 40)"},
         [](TFormaPagamentoMovanta& f) {
             // Setting CodOrc makes the load look at the budget, and the flag asks for its due
             // dates to be moved to the present.
             f.CodOrc = QStringLiteral("00000017");
             f.AtualizarVencimentosOrcamento = true;
             pedido(f, "56", "00001701");
         },
         [](const TFormaPagamentoMovanta& f) {
             const TCondicaoPagamento& c = f.GetCondicao();
             EXPECT_DOUBLE_EQ(c.GetValorTotal(), 100);
             ASSERT_EQ(c.GetParcelas()->Count(), 2);
             // The shift is the time from the last change of the budget, 27 February, to the
             // movement date, 9 March: 10 days. So 27 March becomes 6 April, and 27 April becomes
             // 7 May. Counting from the budget's own date, 20 February, would give 17 days.
             EXPECT_EQ(c.GetParcelas()->GetItem(0)->GetVencimento(), QDate(2026, 4, 6));
             EXPECT_DOUBLE_EQ(c.GetParcelas()->GetItem(0)->GetValor(), 60);
             EXPECT_EQ(c.GetParcelas()->GetItem(1)->GetVencimento(), QDate(2026, 5, 7));
         }},
        {"orcamento sem atualizar vencimentos os mantem",
         {},
         [](TFormaPagamentoMovanta& f) {
             // Inserts nothing and reads the budget stored by the case before it, this time
             // without the flag.
             f.CodOrc = QStringLiteral("00000017");
             pedido(f, "56", "00001702");
         },
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.GetCondicao().GetParcelas()->Count(), 2);
             EXPECT_EQ(f.GetCondicao().GetParcelas()->GetItem(0)->GetVencimento(), QDate(2026, 3, 27));
         }},
        {"orcamento sem datas mantem os vencimentos mesmo se pedido para atualizar",
         {"INSERT INTO ORCCABE (CODEMPRESA, CODORC, TOTALORCAMENTO, VENCPARC01, VLRPARC01) "
          "VALUES ('01', '00000018', 50, '2026-03-27', 50)"},
         [](TFormaPagamentoMovanta& f) {
             // The flag is on, but the budget has neither its own date nor a date of change, so
             // there is nothing to measure the shift from and 27 March stays.
             f.CodOrc = QStringLiteral("00000018");
             f.AtualizarVencimentosOrcamento = true;
             pedido(f, "56", "00001801");
         },
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.GetCondicao().GetParcelas()->Count(), 1);
             EXPECT_EQ(f.GetCondicao().GetParcelas()->GetItem(0)->GetVencimento(), QDate(2026, 3, 27));
         }},
        {"orcamento com convenio carrega so o convenio",
         {"INSERT INTO ORCCABE (CODEMPRESA, CODORC, TOTALORCAMENTO, VENCPARC01, VLRPARC01) "
          "VALUES ('01', '00000019', 70, '2026-03-27', 70)",
          "INSERT INTO ORCCONVENIO (CODEMPRESA, CODORC, CODCONVENIO, VALOR) VALUES ('01', '00000019', '0701', 70)"},
         [](TFormaPagamentoMovanta& f) {
             // The budget has both an installment of 70 and a covenant of 70 for the same total of
             // 70; loading both would charge it twice.
             f.CodOrc = QStringLiteral("00000019");
             pedido(f, "56", "00001901");
         },
         [](const TFormaPagamentoMovanta& f) {
             ASSERT_EQ(f.Convenios().Count(), 1);
             EXPECT_EQ(f.Convenios().GetItem(0)->GetCodConvenio(), QStringLiteral("0701"));
             EXPECT_DOUBLE_EQ(f.Convenios().GetItem(0)->GetValor(), 70);
             EXPECT_FALSE(f.Convenios().GetItem(0)->GetProcessado());
             // The covenant takes precedence, so the budget's installment is dropped and nothing
             // is left to receive.
             EXPECT_EQ(f.GetCondicao().GetParcelas()->Count(), 0);
             EXPECT_DOUBLE_EQ(f.GetCondicao().GetValorTotal(), 0);
         }},
        {"orcamento ja exportado vale o pedido",
         {"INSERT INTO ORCCABE (CODEMPRESA, CODORC, TOTALORCAMENTO, VENCPARC01, VLRPARC01, CODPEDIDOEXP) "
          "VALUES ('01', '00000020', 70, '2026-03-27', 70, '00002001')",
          "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRRECEBER, CODPRAZO) "
          "VALUES ('01', '56', '00002001', 30, '030')"},
         [](TFormaPagamentoMovanta& f) {
             // CODPEDIDOEXP of the budget already names this order, so what the order stored is
             // newer than the budget.
             f.CodOrc = QStringLiteral("00000020");
             pedido(f, "56", "00002001");
         },
         [](const TFormaPagamentoMovanta& f) {
             // 30 comes from the order's closing row; the budget's 70 and its installment are
             // ignored.
             EXPECT_DOUBLE_EQ(f.GetCondicao().GetValorTotal(), 30);
             EXPECT_EQ(f.GetCondicao().GetCodPrazo(), QStringLiteral("030"));
             EXPECT_EQ(f.GetCondicao().GetParcelas()->Count(), 0);
         }},
        {"credito usado no documento de que o cupom veio",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
          "CODPEDIDOIMPORTADO) VALUES ('01', '56', '00002100', '01', '55', '00002099')",
          "INSERT INTO CREDITOS (CODEMPRESA, TIPODOCUMENTO, DOCUMENTO, CODCLIENTE, TIPOREGISTRO, TIPODOCUMENTOBAIXA, "
          "DOCUMENTOBAIXA, CODEMPRESAORIGEM, VALORMOVIMENTO) "
          "VALUES ('01', 'DV', '00000021', '00000001', 'M', '55', '00002099', '01', 12)"},
         [](TFormaPagamentoMovanta& f) {
             // The credit is two steps away. The composite says that 51/00002101 came from
             // 56/00002100, and the PEDIDOC row of that one says it came from 55/00002099, where
             // the credit was used.
             f.CodCliente = QStringLiteral("00000001");
             pedido(f, "51", "00002101");
             f.Pedidos().GetItem(0)->SetTipoPedidoImportado(QStringLiteral("56"));
             f.Pedidos().GetItem(0)->SetCodPedidoImportado(QStringLiteral("00002100"));
         },
         [](const TFormaPagamentoMovanta& f) {
             EXPECT_DOUBLE_EQ(f.ValorCredito, 12);
             // TipoDocumentoBaixa is filled in the service order case but stays empty here,
             // although the credit was found under another document.
             EXPECT_TRUE(f.TipoDocumentoBaixa.isEmpty());
         }},
        {"sem uso de credito vale o desconto de troca limitado ao total",
         {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
          "CODPEDIDOIMPORTADO) VALUES ('01', '56', '00002200', '01', '55', '00002199')",
          "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DESCONTOTROCA, TOTALPEDIDO) "
          "VALUES ('01', '55', '00002199', 30, 20)"},
         [](TFormaPagamentoMovanta& f) {
             // Same chain of two imports as above, but no credit use is stored for 55/00002199, so
             // the load falls back on that order's exchange discount. The discount of 30 is capped
             // at the order's total of 20.
             f.CodCliente = QStringLiteral("00000001");
             pedido(f, "51", "00002201");
             f.Pedidos().GetItem(0)->SetTipoPedidoImportado(QStringLiteral("56"));
             f.Pedidos().GetItem(0)->SetCodPedidoImportado(QStringLiteral("00002200"));
         },
         [](const TFormaPagamentoMovanta& f) { EXPECT_DOUBLE_EQ(f.ValorCredito, 20); }},
    };

    // One DAO serves the whole table, so the cases also show that a load carries nothing over from
    // the one before it.
    TFormaPagamentoMovantaDAO dao(cn.get());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        for (const char* sql : caso.linhas)
            banco.executar(QString::fromUtf8(sql));
        // The parameters are a singleton. Destroying it after the case's rows are in makes the
        // load start from a new one, so a layout version just changed in PARANFE is not hidden by
        // values read earlier.
        TParametrosBO::destruirInstancia();
        // A fresh composite for each case; branch and movement date are set before preparar, which
        // may then override them.
        TFormaPagamentoMovanta forma;
        forma.CodEmpresa = QStringLiteral("01");
        forma.DataMovimento = kMovimento;
        caso.preparar(forma);
        try {
            dao.CarregarFormasPagamento(forma, caso.apenasCreditos);
            // Reached when the load did not throw, so a case that names a failure is reported
            // here.
            EXPECT_EQ(caso.falha, nullptr) << "expected a failure";
        } catch (const EMovanta& e) {
            // An unexpected failure ends the whole test with its message, since the rows later
            // cases count on can no longer be relied upon.
            ASSERT_NE(caso.falha, nullptr) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(caso.falha))) << e.Message().toStdString();
            // After an expected failure the composite may be half filled, so its contents are not
            // checked.
            continue;
        }
        if (caso.conferir)
            caso.conferir(forma);
    }
}

// The code depends on how the financing's description begins: carnet gives 01 and cheque gives 02,
// whatever follows. A missing description is not an error and gives 03.
TEST(FormaVinculoFinanciamento, PelaPrimeiraPalavraDaDescricao)
{
    EXPECT_EQ(TFormaPagamentoMovantaDAO::RetornaCodFormaVinculo(QStringLiteral("Carnet da loja")), QStringLiteral("01"));
    EXPECT_EQ(TFormaPagamentoMovantaDAO::RetornaCodFormaVinculo(QStringLiteral("cheque pré")), QStringLiteral("02"));
    EXPECT_EQ(TFormaPagamentoMovantaDAO::RetornaCodFormaVinculo(QString()), QStringLiteral("03"));
}

}  // namespace teste_model_pagamentos_formas_forma_pagamento_carga_test
