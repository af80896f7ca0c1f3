// The cash of the billing reverted (deleted in the open period, counter-
// entered in a closed one), the financing removed, and the origin orders'
// cash and deposits written back.
#include "cancela_fatur_teste.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_direto.h"
#include "model/pedidos/dav/idav.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/billingcancel/caixa_cancela_fatur.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_sales_billingcancel_caixa_cancela_fatur_test {

namespace {

// Cancelling a billing has to take its cash movements back and, when the order was imported,
// restore those of the order it came from. The first fixture covers the taking back: PEstornaCaixa
// deletes rows in the open cash period and writes a debit against those in a closed one, and
// PEstornaFinanciamento does the like for the finance company's cash. The second fixture covers
// the restoring through PRegeraCaixaOrigem and FRegeraCaixaDAV. Tests seed the tables, fill the
// context with the document, run the step in a transaction and read the rows. The context must be
// filled again after each novoCancelamento().
class CaixaCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        dataAnterior_ = ValoresLogin().DataMovimento;
        // The session date decides the outcome: it must lie in the open period for a reversal to
        // be accepted, and it becomes the date of the counter-entry. It is shared login data, so
        // the old value is kept for TearDown.
        ValoresLogin().DataMovimento = QStringLiteral("15/03/2026");
        cadastros();
        documento();
    }
    void TearDown() override
    {
        ValoresLogin().DataMovimento = dataAnterior_;
        CancelaFaturTeste::TearDown();
    }

    // Branch "01": cash period March 2026, balance initialised, reversal
    // account set.
    void cadastros()
    {
        // The tables are emptied first so that this can run again within one test; the refusal
        // cases use it to undo what the case before them removed.
        executar(QStringLiteral("DELETE FROM PERICXA"));
        executar(QStringLiteral("DELETE FROM SALDOST"));
        executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-03-01', '2026-03-31')"));
        executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', '2026-01-01', 'S', 0)"));
        executar(QStringLiteral("UPDATE PARACXA SET CONTAESTVD = '1.1.09'"));
    }
    // Order 01/00000010 of branch "01", customer MARIA SILVA.
    void documento()
    {
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = QStringLiteral("01");
        ctx().CodPedido = QStringLiteral("00000010");
        ctx().TipoDocto = QStringLiteral("01");
        ctx().CodDocto = QStringLiteral("00000010");
        // The customer's name closes the text of the counter-entry. It is set here and not in
        // SetUp because each new cancellation needs its customer again.
        ctx().Cliente = std::make_unique<TCliente>();
        ctx().Cliente->SetNome(QStringLiteral("MARIA SILVA"));
    }
    QVariantHash linha(const QString& Sql) const { return db::PrimeiraLinha(cn.get(), Sql); }

    TCaixaCancelaFatur& caixa() { return ctx().Caixa(); }

    // Empresa is the branch whose cash holds the row and EmpresaDespesa the branch the amount
    // belongs to; they differ for invoices kept in another branch. Seeded rows are credits, so DC
    // = 'D' picks out the counter-entries written by the code.
    void movimento(const char* NumOrd, const char* Empresa, const char* Data, double Valor,
                   const char* Documento = "0100000010", const char* EmpresaDespesa = "01", int Estornado = 0,
                   const char* Historico = "Ref. Pedido 00000010")
    {
        executar(QStringLiteral("INSERT INTO MOVIMEN (NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, HISTORICO, VALORMOV, DC, "
                                "NUMDOCORIG, CODEMPRESADESPESA, ESTORNADO) VALUES ('%1', '%2', '1.1.01', '%3', '%4', %5, "
                                "'C', '%6', '%7', %8)")
                     .arg(QString::fromLatin1(NumOrd), QString::fromLatin1(Empresa), QString::fromLatin1(Data),
                          QString::fromLatin1(Historico))
                     .arg(Valor)
                     .arg(QString::fromLatin1(Documento), QString::fromLatin1(EmpresaDespesa))
                     .arg(Estornado));
    }
    // Onde follows WHERE directly and so can't be empty; "1 = 1" is passed to count the whole
    // table.
    int contar(const QString& Onde) const
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN WHERE ") + Onde).toInt();
    }
    QString mensagemPeriodo() const
    {
        QString msg;
        // The expected text comes from the routine itself through its output argument, so the
        // tests don't repeat its wording.
        FMensagemPeriodoCaixa(msg);
        return msg;
    }

private:
    QString dataAnterior_;
};

TEST_F(CaixaCancelaFatur, OpenPeriodRowIsDeletedClosedOneIsCounterEntered)
{
    // With the period set to March 2026, this row is in the open period and the two February rows
    // are in a closed one. The third is marked as reversed, which must keep it from being reversed
    // twice.
    movimento("900000000001", "01", "2026-03-10", 30);
    movimento("900000000002", "01", "2026-02-20", 50);
    movimento("900000000003", "01", "2026-02-18", 70, "0100000010", "01", 1);  // reversed already
    movimento("900000000004", "01", "2026-03-11", 90, "0100000099");           // another document

    comTransacao([&] { caixa().PEstornaCaixa(false); });

    EXPECT_EQ(contar(QStringLiteral("NUMORD = '900000000001'")), 0);
    // The closed row isn't deleted but marked, and the mark is what stops a later pass from
    // reversing it again.
    EXPECT_EQ(valor(QStringLiteral("SELECT ESTORNADO FROM MOVIMEN WHERE NUMORD = '900000000002'")).toInt(), 1);
    EXPECT_EQ(contar(QStringLiteral("NUMORD IN ('900000000003', '900000000004')")), 2);
    ASSERT_EQ(contar(QStringLiteral("DC = 'D'")), 1) << "only the closed, unreversed row gets a counter-entry";
    const auto mov = linha(QStringLiteral(
        "SELECT NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, HISTORICO, VALORMOV, NUMDOCORIG, LANCAVULSO, "
        "CODEMPRESADESPESA, SIMULADO, CENTROCUSTO, USUARIO, ESTORNADO FROM MOVIMEN WHERE DC = 'D'"));
    EXPECT_EQ(mov.value(QStringLiteral("NUMORD")).toString().size(), 12);
    EXPECT_EQ(mov.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("01"));
    EXPECT_EQ(mov.value(QStringLiteral("CONTACX")).toString(), QStringLiteral("1.1.09"));
    // The counter-entry is dated with the session date, 15/03/2026, because the original
    // 20/02/2026 lies in the closed period. The original date survives only in the history text.
    EXPECT_EQ(mov.value(QStringLiteral("DT_MOVIMENTO")).toDateTime().date(), QDate(2026, 3, 15));
    // The full text has 53 characters, so the last three letters of the customer's name are cut
    // off.
    EXPECT_EQ(mov.value(QStringLiteral("HISTORICO")).toString(),
              QStringLiteral("Ref Estorno Doc 01/00000010 em:20/02/2026 MARIA SILVA").left(50))
        << "the history keeps its first 50 characters";
    EXPECT_DOUBLE_EQ(mov.value(QStringLiteral("VALORMOV")).toDouble(), 50);
    // The counter-entry names its document in the history alone. With NUMDOCORIG empty, the second
    // pass, which looks for the document's rows, doesn't take the counter-entry for one of them.
    EXPECT_EQ(mov.value(QStringLiteral("NUMDOCORIG")).toString(), QString());
    EXPECT_EQ(mov.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
    EXPECT_EQ(mov.value(QStringLiteral("SIMULADO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(mov.value(QStringLiteral("USUARIO")).toString(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(mov.value(QStringLiteral("ESTORNADO")).isNull() || mov.value(QStringLiteral("ESTORNADO")).toInt() == 0);

    // The second pass (with the sale's code) finds nothing left.
    comTransacao([&] { caixa().PEstornaCaixa(true); });
    EXPECT_EQ(contar(QStringLiteral("DC = 'D'")), 1);
    // Four rows are left: the marked one, the one reversed before, the other document's and the
    // counter-entry. The open-period row is the one that went.
    EXPECT_EQ(contar(QStringLiteral("1 = 1")), 4);
}

TEST_F(CaixaCancelaFatur, ClosedPeriodRefusalsLeaveEverythingAsItWas)
{
    const struct {
        const char* caso;
        const char* preparo;
        const char* data;
        bool periodo;  // the refusal is the period's (ModoErro 1)
        QString mensagem;
    } casos[] = {
        {"session date outside the period", "", "15/04/2026", true, mensagemPeriodo()},
        {"branch without a period", "DELETE FROM PERICXA", "15/03/2026", true, mensagemPeriodo()},
        {"no reversal account", "UPDATE PARACXA SET CONTAESTVD = NULL", "15/03/2026", false,
         QStringLiteral("Conta de estorno não definida. Não é possível fazer o movimento de estorno.\r"
                        "Defina a conta em Caixa -> Cadastro -> Parâmetros -> Conta de Estorno de Vendas.")},
        {"cash balance never initialised", "DELETE FROM SALDOST", "15/03/2026", false,
         QStringLiteral("Saldo desta Empresa não foi inicializado .\rEste Movimento não será realizado.")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A new cancellation also starts with a fresh ModoErro, without which the 1 left by the
        // period cases would spoil the 0 expected by the last two.
        novoCancelamento();
        documento();
        cadastros();
        executar(QStringLiteral("DELETE FROM MOVIMEN"));
        // The row is dated in a closed period on purpose: this makes the step write a
        // counter-entry, which needs the period, the reversal account and the balance that the
        // cases take away.
        movimento("900000000002", "01", "2026-02-20", 50);
        // The case's change has to come after cadastros(), which would otherwise put back what the
        // case removes.
        if (*c.preparo)
            executar(QString::fromLatin1(c.preparo));
        ValoresLogin().DataMovimento = QString::fromLatin1(c.data);
        try {
            comTransacao([&] { caixa().PEstornaCaixa(false); });
            // This only records a failure and doesn't throw, so the checks below still run for the
            // case.
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
        EXPECT_EQ(ctx().ModoErro, c.periodo ? 1 : 0);
        EXPECT_EQ(contar(QStringLiteral("1 = 1")), 1);
        // The row is neither deleted nor marked, and the count of 1 above shows that no
        // counter-entry stayed behind.
        EXPECT_EQ(contar(QStringLiteral("COALESCE(ESTORNADO, 0) = 0")), 1);
    }
}

TEST_F(CaixaCancelaFatur, InvoiceCashKeptInAnotherBranchIsFoundByItsExpenseBranch)
{
    // For this invoice type, "51", the cash is looked for in branch 03 although the document
    // belongs to branch 01. The expense branch is what ties a row there to the document's own
    // branch.
    executar(QStringLiteral("UPDATE PARAFAT SET CODEMPCXANF = '03'"));
    // Branch 03 needs a period and an initialised balance of its own, because the counter-entry is
    // written in that branch and would otherwise be refused.
    executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('03', '2026-03-01', '2026-03-31')"));
    executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('03', '2026-01-01', 'S', 0)"));
    ctx().TipoPedido = ctx().TipoDocto = QStringLiteral("51");
    movimento("900000000001", "03", "2026-02-20", 40, "5100000010", "01");
    // This row has the right document number and the document's branch as its cash branch, but its
    // expense branch is 02, so it must be left untouched.
    movimento("900000000002", "01", "2026-02-20", 60, "5100000010", "02");  // another branch's expense

    comTransacao([&] { caixa().PEstornaCaixa(false); });

    EXPECT_EQ(valor(QStringLiteral("SELECT ESTORNADO FROM MOVIMEN WHERE NUMORD = '900000000001'")).toInt(), 1);
    EXPECT_EQ(contar(QStringLiteral("NUMORD = '900000000002' AND COALESCE(ESTORNADO, 0) = 0")), 1);
    const auto estorno = linha(QStringLiteral(
        "SELECT CODEMPRESA, CODEMPRESADESPESA, VALORMOV FROM MOVIMEN WHERE DC = 'D'"));
    // The counter-entry stays in the cash where the money was, 03, and keeps the expense branch
    // 01, so both branches' figures balance out: 40 in and 40 out.
    EXPECT_EQ(estorno.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("03"));
    EXPECT_EQ(estorno.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(estorno.value(QStringLiteral("VALORMOV")).toDouble(), 40);
}

TEST_F(CaixaCancelaFatur, FinancingRowsGoAndTheFinanceCompanyCashIsReverted)
{
    // The count leaves out the other sale's row 900000000006. In the closed period it is 2, the
    // original and its counter-entry; in the open one the original is deleted and 0 are left.
    const struct {
        const char* caso;
        const char* dataCaixa;  // empty: no finance-company cash row
        int linhasDepois;       // MOVIMEN rows left
        bool estorno;
    } casos[] = {
        {"cash row in the open period", "2026-03-10", 0, false},
        {"no cash row", "", 0, false},
        {"cash row in a closed period", "2026-02-20", 2, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executar(QStringLiteral("DELETE FROM MOVIMEN"));
        executar(QStringLiteral("DELETE FROM FINANCEIRA"));
        executar(QStringLiteral("INSERT INTO FINANCEIRA (CODFINANCEIRA, CODCLIENTE, CODEMPRESACXA) VALUES ('07', '00000001', '01')"));
        executar(QStringLiteral("INSERT INTO FINANCIAMENTO (CODEMPRESA, CODVENDA, TIPOVENDA, CODFINANCEIRA, VALORFINANCIADO) "
                                "VALUES ('01', '00000010', '01', '07', 500)"));
        // This cash row has an empty NUMDOCORIG, so it can be recognised by its history "Ref.
        // Financ. PDV " plus the sale's code, not by a document number.
        if (*c.dataCaixa)
            movimento("900000000005", "01", c.dataCaixa, 500, "", "01", 0, "Ref. Financ. PDV 00000010");
        // The same text with code 00000011 belongs to another sale and sits in the open period, so
        // a search matching only the start of the history would delete it.
        movimento("900000000006", "01", "2026-03-10", 80, "", "01", 0, "Ref. Financ. PDV 00000011");

        comTransacao([&] { caixa().PEstornaFinanciamento(); });

        // The financing row goes in all three cases, whether or not there is a cash row to revert.
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FINANCIAMENTO")).toInt(), 0);
        EXPECT_EQ(contar(QStringLiteral("NUMORD <> '900000000006'")), c.linhasDepois);
        if (c.estorno) {
            const auto estorno = linha(QStringLiteral(
                "SELECT CODEMPRESA, CODEMPRESADESPESA, VALORMOV, HISTORICO, DT_MOVIMENTO FROM MOVIMEN WHERE DC = 'D'"));
            // The full text has 61 characters and the cut at 50 falls right after "em", so the
            // date doesn't appear in the stored history.
            EXPECT_EQ(estorno.value(QStringLiteral("HISTORICO")).toString(),
                      QStringLiteral("Ref Estorno de Financiamento do Doc 01/00000010 em:20/02/2026").left(50));
            EXPECT_EQ(estorno.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
            EXPECT_DOUBLE_EQ(estorno.value(QStringLiteral("VALORMOV")).toDouble(), 500);
            EXPECT_EQ(estorno.value(QStringLiteral("DT_MOVIMENTO")).toDateTime().date(), QDate(2026, 3, 15));
            // Here the original stays unmarked, unlike in PEstornaCaixa, so ESTORNADO can't be
            // used to tell whether a financing has been reversed.
            EXPECT_EQ(contar(QStringLiteral("NUMORD = '900000000005' AND COALESCE(ESTORNADO, 0) = 0")), 1)
                << "the finance company's row is not marked";
        }
    }
}

}  // namespace

}  // namespace teste_sales_billingcancel_caixa_cancela_fatur_test

namespace teste_sales_billingcancel_caixa_cancela_fatur_test {

namespace {

// Order 01/00000020 billed from the counter sale 55/00000010 (paid 100 in
// cash with 10 of change, and a deposit of 45 kept for it at its closing).
class RegeraCaixaCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('01', '2026-01-01', 'S', 0)"));
        // The account '1.1.02' is expected on the cash row that comes back and 'DEP' on the bank
        // movement.
        executar(QStringLiteral("UPDATE PARAFAT SET CTACXAVDVISTA = '1.1.02', TIPOLANDEPOSITOPDV = 'DEP'"));
        // INTCXA decides whether an operation touches the cash: the tests expect operations 001
        // and 002, with values 2 and 3, to bring the cash back and 003, with value 1, not to.
        executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, INTCXA) VALUES ('001', '2')"));
        executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, INTCXA) VALUES ('002', '3')"));
        executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, INTCXA) VALUES ('003', '1')"));
        // The account row supplies two things to the restored deposit: its branch, without which
        // the deposit is refused, and the 77 expected in CTCONTAB.
        executar(QStringLiteral("INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CODEMPRESA, CONTAREDU) VALUES ('001', '1234', '5678-9', '01', 77)"));
        // The three IMPORTADO fields are the link from the cancelled order to the counter sale;
        // without the code the step has no origin to restore.
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER, FATURADO, CODEMPRESAIMPORTADO, "
                                "TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO) VALUES ('01', '01', '00000020', '001', 'S', '01', '55', '00000010')"));
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER, FATURADO, DATAPEDIDO, TOTALPEDIDO) "
                                "VALUES ('01', '55', '00000010', '002', 'S', '2026-03-05', 100)"));
        executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO, VLRTROCO) VALUES ('01', '55', '00000010', 100, 10)"));
        // The bank number 800000000001 is kept with the deposit, so the movement can return under
        // the number it had before.
        executar(QStringLiteral("INSERT INTO ENCEFATBANCO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN, CONTA, NUMORD, DATAMOV, "
                                "VALORMOV, NUMDOC, HISTORICO) VALUES ('01', '55', '00000010', '001', '1234', '5678-9', '800000000001', "
                                "'2026-03-05', 45, 'D1', 'Deposito PIX')"));
        pedido();
    }
    void pedido()
    {
        ctx().CodEmpresa = QStringLiteral("01");
        ctx().TipoPedido = ctx().TipoDocto = QStringLiteral("01");
        ctx().CodPedido = ctx().CodDocto = QStringLiteral("00000020");
        // The operation is part of the context and not read back from PEDIDOC here, so a test can
        // change it after this call without touching the order.
        ctx().CodOper = QStringLiteral("001");
    }
    QVariantHash linha(const QString& Sql) const { return db::PrimeiraLinha(cn.get(), Sql); }
    int contar(const QString& Tabela) const { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt(); }
};

TEST_F(RegeraCaixaCancelaFatur, ImportedOrderGetsItsCashAndDepositsBackOnce)
{
    comTransacao([&] { ctx().Caixa().PRegeraCaixaOrigem(); });

    ASSERT_EQ(contar(QStringLiteral("MOVIMEN")), 1);
    const auto caixa = linha(QStringLiteral("SELECT * FROM MOVIMEN"));
    EXPECT_EQ(caixa.value(QStringLiteral("NUMDOCORIG")).toString(), QStringLiteral("5500000010"));
    EXPECT_EQ(caixa.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("01"));
    EXPECT_EQ(caixa.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
    // The amount is 100 received less 10 of change, which is what really stayed in the cash, and
    // not the order's total.
    EXPECT_DOUBLE_EQ(caixa.value(QStringLiteral("VALORMOV")).toDouble(), 90) << "cash less the change";
    EXPECT_EQ(caixa.value(QStringLiteral("DC")).toString(), QStringLiteral("C"));
    EXPECT_EQ(caixa.value(QStringLiteral("LANCAVULSO")).toString(), QStringLiteral("S")) << "no receivable of 5500000010";
    EXPECT_EQ(caixa.value(QStringLiteral("CONTACX")).toString(), QStringLiteral("1.1.02"));
    EXPECT_EQ(caixa.value(QStringLiteral("HISTORICO")).toString(), QStringLiteral("Ref. PDV 00000010 do dia 05/03/2026"));
    // The restored row takes the date of the counter sale, not the day of the cancellation, so it
    // goes back to the day the money came in.
    EXPECT_EQ(caixa.value(QStringLiteral("DT_MOVIMENTO")).toDateTime().date(), QDate(2026, 3, 5));

    ASSERT_EQ(contar(QStringLiteral("MOVIBAN")), 1);
    const auto banco = linha(QStringLiteral("SELECT * FROM MOVIBAN"));
    EXPECT_EQ(banco.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("01"));
    EXPECT_EQ(banco.value(QStringLiteral("NUMORD")).toString(), QStringLiteral("800000000001"));
    EXPECT_EQ(banco.value(QStringLiteral("NUMDOCORIG")).toString(), QStringLiteral("5500000010"));
    EXPECT_EQ(banco.value(QStringLiteral("TIPOLANC")).toString(), QStringLiteral("DEP"));
    EXPECT_EQ(banco.value(QStringLiteral("DC")).toString(), QStringLiteral("C"));
    EXPECT_EQ(banco.value(QStringLiteral("CTCONTAB")).toInt(), 77);
    EXPECT_EQ(banco.value(QStringLiteral("CONCILIADO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(banco.value(QStringLiteral("CODEMPRESAORIGEM")).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(banco.value(QStringLiteral("VALORMOV")).toDouble(), 45);
    // The kept deposit is removed once it is in MOVIBAN; this is also why the second pass below
    // can't write it again.
    EXPECT_EQ(contar(QStringLiteral("ENCEFATBANCO")), 0);

    // The origin's cash is there now: a second pass writes no other.
    comTransacao([&] { ctx().Caixa().PRegeraCaixaOrigem(); });
    EXPECT_EQ(contar(QStringLiteral("MOVIMEN")), 1);
    EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), 1);
}

TEST_F(RegeraCaixaCancelaFatur, OperationsThatDoNotIntegrateTheCashLeaveOnlyTheDeposits)
{
    // Both operations must integrate the cash, the origin's and the cancelled document's; failing
    // either, or with no operation at all, the cash stays out. The deposits don't depend on this
    // and return in the first three cases. They stay away in the last one, where no origin is
    // known.
    const struct {
        const char* caso;
        const char* preparo;
        const char* operacao;  // of the cancelled document
        int caixa, banco;
    } casos[] = {
        {"origin operation INTCXA 1", "UPDATE PEDIDOC SET CODOPER = '003' WHERE TIPOPEDIDO = '55'", "001", 0, 1},
        {"cancelled operation INTCXA 1", "", "003", 0, 1},
        {"cancelled document without operation", "", "", 0, 1},
        {"order not imported", "UPDATE PEDIDOC SET CODPEDIDOIMPORTADO = NULL WHERE TIPOPEDIDO = '01'", "001", 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        if (*c.preparo)
            executar(QString::fromLatin1(c.preparo));
        novoCancelamento();
        pedido();
        // Set after pedido(), which would overwrite it with operation 001.
        ctx().CodOper = QString::fromLatin1(c.operacao);
        comTransacao([&] { ctx().Caixa().PRegeraCaixaOrigem(); });
        EXPECT_EQ(contar(QStringLiteral("MOVIMEN")), c.caixa);
        EXPECT_EQ(contar(QStringLiteral("MOVIBAN")), c.banco);
        // The step used up the kept deposit, so it is put back for the next case and the restored
        // movement is cleared; otherwise the next count would be wrong.
        executar(QStringLiteral("DELETE FROM MOVIBAN"));
        executar(QStringLiteral("DELETE FROM ENCEFATBANCO"));
        executar(QStringLiteral("INSERT INTO ENCEFATBANCO (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODBANCO, CODAGEN, CONTA, NUMORD, "
                                "DATAMOV, VALORMOV) VALUES ('01', '55', '00000010', '001', '1234', '5678-9', '800000000001', "
                                "'2026-03-05', 45)"));
        // Undoes the first case's change, so that the next ones fail for their own reason and not
        // for the origin's operation.
        executar(QStringLiteral("UPDATE PEDIDOC SET CODOPER = '002' WHERE TIPOPEDIDO = '55'"));
    }
}

TEST_F(RegeraCaixaCancelaFatur, InvoiceOfACouponGetsTheCouponsCashWithoutExpenseBranch)
{
    // This row links invoice 000123, series 1, to the coupon 56/00000030. It takes the place of
    // the IMPORTADO fields as the way to the origin.
    executar(QStringLiteral("INSERT INTO NFEPEDI (CODEMPRESA, NUMNF, SERIE, TIPOPEDIDO, CODPEDIDO, CODEMPRESAPEDIDO) "
                            "VALUES ('01', '000123', '1', '56', '00000030', '01')"));
    executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODOPER, FATURADO, DATAPEDIDO, TOTALPEDIDO) "
                            "VALUES ('01', '56', '00000030', '002', 'S', '2026-03-06', 20)"));
    executar(QStringLiteral("INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, VLRDINHEIRO) VALUES ('01', '56', '00000030', 20)"));
    // With no order code in the context, the step has to go through the invoice number and series
    // to find the coupon.
    ctx().CodPedido.clear();
    ctx().TipoDocto = QStringLiteral("VP");
    ctx().CodDocto = ctx().NumNF = QStringLiteral("000123");
    ctx().Serie = QStringLiteral("1");

    comTransacao([&] { ctx().Caixa().PRegeraCaixaOrigem(); });

    const auto caixa = linha(QStringLiteral("SELECT * FROM MOVIMEN WHERE NUMDOCORIG = '5600000030'"));
    ASSERT_FALSE(caixa.isEmpty());
    EXPECT_EQ(caixa.value(QStringLiteral("HISTORICO")).toString(), QStringLiteral("Ref. ao Cupom 00000030"));
    // For a coupon the expense branch is left null, whereas the imported counter sale above gets
    // "01"; a search by expense branch wouldn't match this row.
    EXPECT_TRUE(caixa.value(QStringLiteral("CODEMPRESADESPESA")).isNull());
    // No change is recorded for this coupon, so the whole 20 comes back.
    EXPECT_DOUBLE_EQ(caixa.value(QStringLiteral("VALORMOV")).toDouble(), 20);
    EXPECT_EQ(caixa.value(QStringLiteral("LANCAVULSO")).toString(), QStringLiteral("N"));
}

// The pre-sale 55/00000010 as a DAV whose receivable is on the at-sight
// term: its whole receivable goes back to the cash.
TEST_F(RegeraCaixaCancelaFatur, PreSaleOnTheAtSightTermGetsItsReceivableBackInTheCash)
{
    executar(QStringLiteral("UPDATE PEDIDOC SET ID_DAVPV = 'DAV0000001', TIPODAV = 'P', DATAFATURA = '2026-03-05' "
                            "WHERE TIPOPEDIDO = '55'"));
    executar(QStringLiteral("UPDATE CDOPERC SET GERAREC = 'S' WHERE CODOPER = '002'"));
    // One instalment after 0 days for 100 percent: the whole 80 of the receivable is due at once,
    // which is what sends it to the cash.
    executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, NUMPARCELAS, PRAZO1, PERCENT1) VALUES ('000', 1, 0, 100)"));
    executar(QStringLiteral("INSERT INTO DAVPV_RECEBER (ID_DAVPV, CODEMPRESA, CODPRAZO, VALOR) VALUES ('DAV0000001', '01', '000', 80)"));
    // The account for receivables, '1.1.05', must win over the at-sight sales account '1.1.02'
    // that SetUp configured.
    executar(QStringLiteral("INSERT INTO PARAMDAV (CODEMPRESA, CONTACAIXARECEBER) VALUES ('01', '1.1.05')"));
    ctx().UsaDAV = true;
    // The sale's loader reads the logged branch from the session itself.
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
    // Loading the sale asks the factory for an IDav object. The test needs one to exist but not to
    // do anything, so its methods are empty.
    struct DavDeTeste : IDav {
        void ProcessarItem(TVenda&, std::shared_ptr<TItem>) override {}
        void Gravar(TVenda&) override {}
        QString GerarNumeroDAV(TVenda&) override { return {}; }
    };
    Registro<TFactoryDAV::TFabrica>::registrar(
        [](TSQLConnection*, uint8_t, std::shared_ptr<const TParamdav>, const QString&) {
            return std::make_shared<DavDeTeste>();
        });
    // The parameters are read over the test's own connection. The lambda captures the fixture, so
    // it has to be unregistered before the test ends.
    Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
    // The destructor undoes the registrations and the session on each way out, including the early
    // return of a failed ASSERT and an exception. It must therefore be declared before the first
    // step that can fail.
    struct FimDaSessao {
        ~FimDaSessao()
        {
            Registro<TFactoryDAV::TFabrica>::registrar({});
            Registro<TParametrosBO::TFonteConexao>::registrar({});
            TSessao::destruirInstancia();
        }
    } fimDaSessao;

    bool escrito = false;
    // The arguments name the cancelled order, and the method finds the origin itself. The result
    // tells whether cash was written, so it is carried out of the lambda to be checked.
    comTransacao([&] { escrito = ctx().Caixa().FRegeraCaixaDAV(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000020")); });

    ASSERT_TRUE(escrito);
    const auto caixa = linha(QStringLiteral("SELECT * FROM MOVIMEN"));
    EXPECT_EQ(caixa.value(QStringLiteral("NUMDOCORIG")).toString(), QStringLiteral("5500000010"));
    // The amount is the receivable's 80, not the 90 that the sale's cash less change would give.
    EXPECT_DOUBLE_EQ(caixa.value(QStringLiteral("VALORMOV")).toDouble(), 80);
    EXPECT_EQ(caixa.value(QStringLiteral("HISTORICO")).toString(), QStringLiteral("Ref. Pré-venda 00000010 do dia 05/03/2026"));
    EXPECT_EQ(caixa.value(QStringLiteral("CONTACX")).toString(), QStringLiteral("1.1.05"));
    EXPECT_EQ(caixa.value(QStringLiteral("LANCAVULSO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(caixa.value(QStringLiteral("DC")).toString(), QStringLiteral("C"));

    // An operation that does not integrate the cash writes nothing.
    executar(QStringLiteral("DELETE FROM MOVIMEN"));
    executar(QStringLiteral("UPDATE CDOPERC SET INTCXA = '1' WHERE CODOPER = '002'"));
    novoCancelamento();
    pedido();
    comTransacao([&] { escrito = ctx().Caixa().FRegeraCaixaDAV(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000020")); });
    EXPECT_FALSE(escrito);
    EXPECT_EQ(contar(QStringLiteral("MOVIMEN")), 0);
}

TEST_F(RegeraCaixaCancelaFatur, DepositOnAnAccountWithoutBranchIsRefused)
{
    // The account still exists but has no branch, and the movement needs one; the step must stop
    // with the account's details in the message instead of writing a deposit without a branch.
    executar(QStringLiteral("UPDATE CONTAS SET CODEMPRESA = NULL"));
    try {
        comTransacao([&] { ctx().Caixa().PRegeraCaixaOrigem(); });
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("O código da empresa não foi informado no cadastro de contas bancárias.\r"
                                 "Favor incluir o código para o banco 001, agência 1234 e conta 5678-9, para que, "
                                 "possa efetuar o cancelamento."));
    }
    EXPECT_EQ(contar(QStringLiteral("MOVIMEN")), 0) << "rolled back with the rest";
    // The kept deposit is still there after the rollback, so the cancellation can be repeated once
    // the account's branch has been filled in.
    EXPECT_EQ(contar(QStringLiteral("ENCEFATBANCO")), 1);
}

}  // namespace

}  // namespace teste_sales_billingcancel_caixa_cancela_fatur_test
