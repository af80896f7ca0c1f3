// The cash of the billing reverted (deleted in the open period, counter-
// entered in a closed one), the financing removed, and the origin orders'
// cash and deposits written back.
#include "cancela_fatur_teste.h"

#include "core/db/sql_direto.h"
#include "core/sessao/valores_login.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/billingcancel/caixa_cancela_fatur.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_sales_billingcancel_caixa_cancela_fatur_test {

namespace {

class CaixaCancelaFatur : public CancelaFaturTeste {
protected:
    void SetUp() override
    {
        CancelaFaturTeste::SetUp();
        dataAnterior_ = ValoresLogin().DataMovimento;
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
        ctx().Cliente = std::make_unique<TCliente>();
        ctx().Cliente->SetNome(QStringLiteral("MARIA SILVA"));
    }
    QVariantHash linha(const QString& Sql) const { return db::PrimeiraLinha(cn.get(), Sql); }

    TCaixaCancelaFatur& caixa() { return ctx().Caixa(); }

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
    int contar(const QString& Onde) const
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM MOVIMEN WHERE ") + Onde).toInt();
    }
    QString mensagemPeriodo() const
    {
        QString msg;
        FMensagemPeriodoCaixa(msg);
        return msg;
    }

private:
    QString dataAnterior_;
};

TEST_F(CaixaCancelaFatur, OpenPeriodRowIsDeletedClosedOneIsCounterEntered)
{
    movimento("900000000001", "01", "2026-03-10", 30);
    movimento("900000000002", "01", "2026-02-20", 50);
    movimento("900000000003", "01", "2026-02-18", 70, "0100000010", "01", 1);  // reversed already
    movimento("900000000004", "01", "2026-03-11", 90, "0100000099");           // another document

    comTransacao([&] { caixa().PEstornaCaixa(false); });

    EXPECT_EQ(contar(QStringLiteral("NUMORD = '900000000001'")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT ESTORNADO FROM MOVIMEN WHERE NUMORD = '900000000002'")).toInt(), 1);
    EXPECT_EQ(contar(QStringLiteral("NUMORD IN ('900000000003', '900000000004')")), 2);
    ASSERT_EQ(contar(QStringLiteral("DC = 'D'")), 1) << "only the closed, unreversed row gets a counter-entry";
    const auto mov = linha(QStringLiteral(
        "SELECT NUMORD, CODEMPRESA, CONTACX, DT_MOVIMENTO, HISTORICO, VALORMOV, NUMDOCORIG, LANCAVULSO, "
        "CODEMPRESADESPESA, SIMULADO, CENTROCUSTO, USUARIO, ESTORNADO FROM MOVIMEN WHERE DC = 'D'"));
    EXPECT_EQ(mov.value(QStringLiteral("NUMORD")).toString().size(), 12);
    EXPECT_EQ(mov.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("01"));
    EXPECT_EQ(mov.value(QStringLiteral("CONTACX")).toString(), QStringLiteral("1.1.09"));
    EXPECT_EQ(mov.value(QStringLiteral("DT_MOVIMENTO")).toDateTime().date(), QDate(2026, 3, 15));
    EXPECT_EQ(mov.value(QStringLiteral("HISTORICO")).toString(),
              QStringLiteral("Ref Estorno Doc 01/00000010 em:20/02/2026 MARIA SILVA").left(50))
        << "the history keeps its first 50 characters";
    EXPECT_DOUBLE_EQ(mov.value(QStringLiteral("VALORMOV")).toDouble(), 50);
    EXPECT_EQ(mov.value(QStringLiteral("NUMDOCORIG")).toString(), QString());
    EXPECT_EQ(mov.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
    EXPECT_EQ(mov.value(QStringLiteral("SIMULADO")).toString(), QStringLiteral("N"));
    EXPECT_EQ(mov.value(QStringLiteral("USUARIO")).toString(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(mov.value(QStringLiteral("ESTORNADO")).isNull() || mov.value(QStringLiteral("ESTORNADO")).toInt() == 0);

    // The second pass (with the sale's code) finds nothing left.
    comTransacao([&] { caixa().PEstornaCaixa(true); });
    EXPECT_EQ(contar(QStringLiteral("DC = 'D'")), 1);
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
        novoCancelamento();
        documento();
        cadastros();
        executar(QStringLiteral("DELETE FROM MOVIMEN"));
        movimento("900000000002", "01", "2026-02-20", 50);
        if (*c.preparo)
            executar(QString::fromLatin1(c.preparo));
        ValoresLogin().DataMovimento = QString::fromLatin1(c.data);
        try {
            comTransacao([&] { caixa().PEstornaCaixa(false); });
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
        EXPECT_EQ(ctx().ModoErro, c.periodo ? 1 : 0);
        EXPECT_EQ(contar(QStringLiteral("1 = 1")), 1);
        EXPECT_EQ(contar(QStringLiteral("COALESCE(ESTORNADO, 0) = 0")), 1);
    }
}

TEST_F(CaixaCancelaFatur, InvoiceCashKeptInAnotherBranchIsFoundByItsExpenseBranch)
{
    executar(QStringLiteral("UPDATE PARAFAT SET CODEMPCXANF = '03'"));
    executar(QStringLiteral("INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('03', '2026-03-01', '2026-03-31')"));
    executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES ('03', '2026-01-01', 'S', 0)"));
    ctx().TipoPedido = ctx().TipoDocto = QStringLiteral("51");
    movimento("900000000001", "03", "2026-02-20", 40, "5100000010", "01");
    movimento("900000000002", "01", "2026-02-20", 60, "5100000010", "02");  // another branch's expense

    comTransacao([&] { caixa().PEstornaCaixa(false); });

    EXPECT_EQ(valor(QStringLiteral("SELECT ESTORNADO FROM MOVIMEN WHERE NUMORD = '900000000001'")).toInt(), 1);
    EXPECT_EQ(contar(QStringLiteral("NUMORD = '900000000002' AND COALESCE(ESTORNADO, 0) = 0")), 1);
    const auto estorno = linha(QStringLiteral(
        "SELECT CODEMPRESA, CODEMPRESADESPESA, VALORMOV FROM MOVIMEN WHERE DC = 'D'"));
    EXPECT_EQ(estorno.value(QStringLiteral("CODEMPRESA")).toString(), QStringLiteral("03"));
    EXPECT_EQ(estorno.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(estorno.value(QStringLiteral("VALORMOV")).toDouble(), 40);
}

TEST_F(CaixaCancelaFatur, FinancingRowsGoAndTheFinanceCompanyCashIsReverted)
{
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
        if (*c.dataCaixa)
            movimento("900000000005", "01", c.dataCaixa, 500, "", "01", 0, "Ref. Financ. PDV 00000010");
        movimento("900000000006", "01", "2026-03-10", 80, "", "01", 0, "Ref. Financ. PDV 00000011");

        comTransacao([&] { caixa().PEstornaFinanciamento(); });

        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM FINANCIAMENTO")).toInt(), 0);
        EXPECT_EQ(contar(QStringLiteral("NUMORD <> '900000000006'")), c.linhasDepois);
        if (c.estorno) {
            const auto estorno = linha(QStringLiteral(
                "SELECT CODEMPRESA, CODEMPRESADESPESA, VALORMOV, HISTORICO, DT_MOVIMENTO FROM MOVIMEN WHERE DC = 'D'"));
            EXPECT_EQ(estorno.value(QStringLiteral("HISTORICO")).toString(),
                      QStringLiteral("Ref Estorno de Financiamento do Doc 01/00000010 em:20/02/2026").left(50));
            EXPECT_EQ(estorno.value(QStringLiteral("CODEMPRESADESPESA")).toString(), QStringLiteral("01"));
            EXPECT_DOUBLE_EQ(estorno.value(QStringLiteral("VALORMOV")).toDouble(), 500);
            EXPECT_EQ(estorno.value(QStringLiteral("DT_MOVIMENTO")).toDateTime().date(), QDate(2026, 3, 15));
            EXPECT_EQ(contar(QStringLiteral("NUMORD = '900000000005' AND COALESCE(ESTORNADO, 0) = 0")), 1)
                << "the finance company's row is not marked";
        }
    }
}

}  // namespace

}  // namespace teste_sales_billingcancel_caixa_cancela_fatur_test
