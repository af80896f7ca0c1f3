// The consignment movements of an invoice: shipments open a consignment with
// their lots, billings and returns are set against the agent's open
// consignments oldest first, and the product's consignment balances move.
#include "invoicing/issuing/stock/consignacao_fatura.h"

#include "core/funcoes/excecao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "invoicing/issuing/motor_fatura_teste.h"
#include "params/faturamento/cdoperc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_invoicing_issuing_stock_consignacao_fatura_test {

namespace {

using ::testing::ElementsAre;

// Runs PGravaConsignacao for one order item and checks what it leaves in the consignment tables
// and in the product's balances. The flag given to prepara decides which movement the operation
// makes: shipment, billing, customer return or supplier return. A test calls prepara first, since
// it creates the engine that TConsignacaoFatura is built on, then seeds consignments, balances or
// lots, and runs the step. The outcome is read through movimentos, situacoes and saldo, and
// through the recorded dialogs where the clerk should be told something.
class ConsignacaoFatura : public MotorFaturaTeste {
protected:
    // One item of 10 units of product 000001 on order 00000009 under an
    // operation with the consignment flag given.
    void prepara(const QString& Flag)
    {
        // Queued before the operation is read back by BuscaPorCodigo further down, so the engine
        // works with the flag switched on.
        cenario.operacao << qMakePair(Flag, QStringLiteral("'S'"));
        pedido(1);
        // Gives the customer a supplier code before the record is loaded into entrada. The
        // supplier return looks for consignments under this code.
        banco.executar(QStringLiteral("UPDATE CLIENTE SET CODFORNEC = '000077'"));
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        criaMotor();
        // Needs the engine from criaMotor, and hands it the operation as stored in the database.
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        item.SetCodempresa(QStringLiteral("01"));
        item.SetTipopedido(QStringLiteral("51"));
        // Becomes the document of the movements written, and is the number movimentos filters on.
        item.SetCodpedido(QStringLiteral("00000009"));
        item.SetCodcliente(QStringLiteral("00000001"));
        item.SetCodprod(QStringLiteral("000001"));
        item.SetCodgrade(QStringLiteral("0000"));
        item.SetQtdeunidpadrao(10);
        // Matches ID_ITEM in the lot rows, which is how the return by lot tells this item's lots
        // from those of item 2.
        item.SetId_Item(1);
    }
    // An open consignment of the agent shipped with Quantidade units.
    void consignacao(int Id, const QString& Agente, const QString& Documento, double Quantidade,
                     const QString& TipoAgente = QStringLiteral("C"))
    {
        // Starts in state '0', open with nothing settled. The three-argument arg call fills %2 to
        // %4 in one go, leaving %5 for the quantity.
        banco.executar(QStringLiteral("INSERT INTO CONSIGNACAO (IDCONSIGNACAO, CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, "
                                      "CODPROD, CODGRADE, DOCUMENTO, QUANTIDADE, SITUACAO) VALUES (%1, '01', '%2', "
                                      "'%3', '000001', '0000', '%4', %5, '0')")
                           .arg(Id)
                           .arg(TipoAgente, Agente, Documento)
                           .arg(Quantidade));
        // The shipment movement '01' for the full quantity, which a consignment written by the
        // step itself also has. It carries the shipping document, so movimentos does not list it
        // among the results.
        banco.executar(QStringLiteral("INSERT INTO MVCONSIGNACAO (IDMVCONSIGNACAO, IDCONSIGNACAO, TIPOMOV, QUANTIDADE, "
                                      "DOCUMENTO) VALUES (%1, %2, '01', %3, '%4')")
                           .arg(Id + 100)
                           .arg(Id)
                           .arg(Quantidade)
                           .arg(Documento));
    }
    QStringList movimentos()
    {
        // One entry per movement as consignment:type:quantity:agent, such as 1:04:6:C00000001.
        // Skipping empty parts makes no movements an empty list rather than a list holding one
        // empty text.
        return banco
            .valor(QStringLiteral("SELECT LIST(IDCONSIGNACAO || ':' || TIPOMOV || ':' || CAST(QUANTIDADE AS INTEGER) "
                                  "|| ':' || TIPOAGENTE || CODIGOAGENTE, ' ') FROM (SELECT * FROM MVCONSIGNACAO "
                                  "WHERE DOCUMENTO = '00000009' ORDER BY IDCONSIGNACAO)"))
            .toString()
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    QString situacoes()
    {
        // One character per consignment in id order: 0 is untouched, 1 partly settled, 2 fully
        // settled. "21" thus means the first is closed and the second still has units left.
        return banco.valor(QStringLiteral("SELECT LIST(SITUACAO, '') FROM (SELECT SITUACAO FROM CONSIGNACAO "
                                          "ORDER BY IDCONSIGNACAO)"))
            .toString();
    }
    double saldo(const QString& Coluna)
    {
        // The column name is put into the text because SQL cannot take it as a parameter. Only the
        // product is filtered, so the tests rely on a single COMPPROD row for it.
        return banco.valor(QStringLiteral("SELECT %1 FROM COMPPROD WHERE CODPROD = '000001'").arg(Coluna)).toDouble();
    }
    TPedidoi item;
};

TEST_F(ConsignacaoFatura, FaturamentoBaixaAsConsignacoesMaisAntigasPrimeiro)
{
    prepara(QStringLiteral("FATURAMENTOCONSIGNACAO"));
    // Written so that one row results whether or not the product already had one. The 14 units
    // equal the two consignments below, 6 + 8.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUEEMCONSIG) "
                                  "VALUES ('01', '000001', '0000', 14) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"));
    consignacao(1, QStringLiteral("00000001"), QStringLiteral("00000002"), 6);
    consignacao(2, QStringLiteral("00000001"), QStringLiteral("00000003"), 8);
    TConsignacaoFatura(*motor).PGravaConsignacao(item);
    // The 10 units take all 6 of the first consignment and the remaining 4 from the second.
    EXPECT_THAT(movimentos(), ElementsAre(QStringLiteral("1:04:6:C00000001"), QStringLiteral("2:04:4:C00000001")));
    EXPECT_EQ(situacoes(), QStringLiteral("21"));
    // 14 - 10 = 4, the same as what is left on the second consignment, 8 - 4.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ESTOQUEEMCONSIG")), 4);
    TConsignacaoFatura c(*motor);
    EXPECT_DOUBLE_EQ(c.FSaldoConsignacao(1), 0);
    EXPECT_DOUBLE_EQ(c.FSaldoConsignacao(2), 4);

    // Billing more than is left settles the last one; the surplus goes
    // nowhere.
    item.SetQtdeunidpadrao(9);
    // A second billing under its own document asks for 9 when 4 are left, so consignment 2 closes
    // at 0 and does not go to -5.
    item.SetCodpedido(QStringLiteral("00000010"));
    c.PGravaConsignacao(item);
    EXPECT_EQ(situacoes(), QStringLiteral("22"));
    EXPECT_DOUBLE_EQ(c.FSaldoConsignacao(2), 0);
}

// A refused write of the product's consignment balance is shown as the
// table's error, and the step fails with the product named.
TEST_F(ConsignacaoFatura, FalhaAoGravarOSaldoDoProdutoMostraATabela)
{
    prepara(QStringLiteral("FATURAMENTOCONSIGNACAO"));
    // The row has to exist so that the step updates it, since the trigger fires on updates only.
    // It is also seeded before the trigger is created, which would otherwise refuse this statement
    // if it had to update.
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODGRADE, ESTOQUEEMCONSIG) "
                                  "VALUES ('01', '000001', '0000', 14) MATCHING (CODEMPRESA, CODPROD, CODGRADE)"));
    // The exception is created first because the trigger body refers to it.
    banco.executar(QStringLiteral("CREATE EXCEPTION SALDO_RECUSADO 'saldo recusado'"));
    banco.executar(QStringLiteral("CREATE TRIGGER RECUSA_COMPPROD FOR COMPPROD BEFORE UPDATE AS BEGIN "
                                  "EXCEPTION SALDO_RECUSADO; END"));
    try {
        TConsignacaoFatura(*motor).PGravaConsignacao(item);
        // Records the failure without leaving the test, so the dialog check after the block still
        // runs.
        ADD_FAILURE() << "nothing raised";
    } catch (const EMovanta& e) {
        // Compares only the start, as the text after the carriage return comes from the database
        // error; the trigger's own message is looked for inside it.
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Não foi possível gravar a Consignação do Produto \"000001\" devido ao seguinte erro:\r")));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("saldo recusado")));
    }
    // Exactly one dialog is expected: the table error is shown, while the message naming the
    // product travels in the exception.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Erro na tabela \"CompProd\".")));
}

TEST_F(ConsignacaoFatura, DevolucaoAoFornecedorSemNotaBaixaOEstoqueRecebido)
{
    prepara(QStringLiteral("DEVCONSIGNAOVEND"));
    visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("N"));
    // Agent type F with the code prepara stored in CODFORNEC, so this is the consignment to be
    // settled.
    consignacao(1, QStringLiteral("000077"), QStringLiteral("00000002"), 20, QStringLiteral("F"));
    // Same product and enough units, but held by the customer. It would attract the movement if
    // the agent were taken from the order instead of the supplier code.
    consignacao(2, QStringLiteral("00000001"), QStringLiteral("00000003"), 20);
    TConsignacaoFatura(*motor).PGravaConsignacao(item);
    // The supplier's consignment, the movement carrying the customer.
    EXPECT_THAT(movimentos(), ElementsAre(QStringLiteral("1:07:10:C00000001")));
    // No COMPPROD row: the clerk is told and it starts negative.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ESTOQUECONSIG")), -10);
    // A missing balance row is reported but does not stop the step: the movement is written and
    // the balance becomes 0 - 10.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção. Não localizou o registro do produto "
                                                              "\"000001\" no arquivo CompProd.")));
}

TEST_F(ConsignacaoFatura, SaidaAbreAConsignacaoComSeusLotes)
{
    prepara(QStringLiteral("SAIDCONSIG"));
    // The lots add up to the item's 10 units: 4 of L1 and 2 + 4 of L2. Their type and document are
    // those of the item.
    banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                                  "VALUES ('01', '51', '00000009', '000001', 'L1', 4)"));
    // Lot L2 moved by two lines of the order: one row of the consignment.
    banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                                  "VALUES ('01', '51', '00000009', '000001', 'L2', 2)"));
    banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, CODPROD, CODLOTE, QUANTIDADE) "
                                  "VALUES ('01', '51', '00000009', '000001', 'L2', 4)"));
    TConsignacaoFatura(*motor).PGravaConsignacao(item);
    // Reads as agent C00000001, document 00000009, state 0 and quantity 10 run together; the
    // expected text is split just before the quantity.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT TIPOAGENTE || CODIGOAGENTE || DOCUMENTO || SITUACAO || "
                                         "CAST(QUANTIDADE AS INTEGER) FROM CONSIGNACAO"))
                  .toString(),
              QStringLiteral("C00000001000000090") + QStringLiteral("10"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODLOTE || '=' || CAST(QUANTIDADE AS INTEGER), ' ') FROM "
                                         "(SELECT * FROM CONSIGNACAOLOTE ORDER BY CODLOTE)"))
                  .toString(),
              QStringLiteral("L1=4 L2=6"));
    // One row per lot, not per MVLOTES line: three lines make two rows here, as in
    // CONSIGNACAOLOTE.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM MVCONSIGNACAOLOTE")).toInt(), 2);
    // Each lot row has its own key, drawn from its generator.
    for (const auto& [tabela, coluna] : {std::pair{"CONSIGNACAOLOTE", "IDCONSIGNACAOLOTE"},
                                         std::pair{"MVCONSIGNACAOLOTE", "IDMVCONSIGNACAOLOTE"}})
        EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY %1)")
                                  .arg(QLatin1String(coluna), QLatin1String(tabela)))
                      .toString(),
                  QStringLiteral("1,2"))
            << tabela;
    EXPECT_THAT(movimentos(), ElementsAre(QStringLiteral("1:01:10:C00000001")));
    // The test seeds no balance, so the 10 shipped units are the whole of it.
    EXPECT_DOUBLE_EQ(saldo(QStringLiteral("ESTOQUEEMCONSIG")), 10);
}

TEST_F(ConsignacaoFatura, DevolucaoPorLoteVoltaAConsignacaoDeOrigem)
{
    prepara(QStringLiteral("DEVCONSIG"));
    // Lot control is switched on both in the parameters and in the product, so that the return
    // follows its lots.
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("CONTROLELOTE = 'S'"));
    banco.executar(QStringLiteral("UPDATE PRODUTO SET CONTROLELOTE = 'S'"));
    // The shipping document 00000002 is what DOCTOORIG in the lot rows points back to.
    consignacao(1, QStringLiteral("00000001"), QStringLiteral("00000002"), 10);
    // The item's lot L1 in two rows; item 2 of the same product returns its
    // own lots, which this item leaves alone.
    for (const char* valores : {"'L1', 2, 1", "'L1', 1, 1", "'L2', 5, 2"})
        banco.executar(QStringLiteral("INSERT INTO MVLOTES (CODEMPRESA, TIPOMOV, DOCUMENTO, DOCTOORIG, CODPROD, "
                                      "CODLOTE, QUANTIDADE, ID_ITEM) VALUES ('01', '06', '00000009', '00000002', "
                                      "'000001', %1)")
                           .arg(QLatin1String(valores)));
    TConsignacaoFatura(*motor).PGravaConsignacao(item);
    // The quantity comes from the item's lots, 2 + 1 = 3, and not from the 10 units of the item.
    // With 7 of 10 units still out, the consignment stays in state 1.
    EXPECT_THAT(movimentos(), ElementsAre(QStringLiteral("1:03:3:C00000001")));
    EXPECT_EQ(situacoes(), QStringLiteral("1"));
    // Lot L1 followed by quantity 3: the two rows of the lot are merged and L2 of item 2 is
    // absent.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODLOTE || CAST(QUANTIDADE AS INTEGER)) FROM MVCONSIGNACAOLOTE"))
                  .toString(),
              QStringLiteral("L13"));

    // A return whose shipping document has no consignment is refused.
    banco.executar(QStringLiteral("UPDATE MVLOTES SET DOCTOORIG = '00000099'"));
    try {
        TConsignacaoFatura(*motor).PGravaConsignacao(item);
        // FAIL leaves the test at once, so a return that was accepted cannot pass unnoticed.
        FAIL() << "a return without its consignment was written";
    } catch (const Exception& e) {
        // The whole message is compared: the inner refusal names the shipping document, and the
        // step puts the product in front of it.
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possível gravar a Consignação do Produto \"000001\" devido ao "
                                              "seguinte erro:\rA consignação do documento 00000099 não foi "
                                              "localizada."));
    }
}

}  // namespace

}  // namespace teste_invoicing_issuing_stock_consignacao_fatura_test
