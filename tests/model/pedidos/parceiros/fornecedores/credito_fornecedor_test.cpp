// Supplier credits made by return invoices: creating, checking whether an
// invoice's credit was used, deleting it with the invoice, the audit trail.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_parceiros_fornecedores_credito_fornecedor_test {

namespace {

// A return invoice gives its supplier a credit in CREDITO_FORNECEDOR, and these tests follow that
// credit through creation, the question whether it was used, change and deletion. The controller
// takes the branch and user from the session, finds the supplier through the invoice's customer,
// and writes an entry to MOVLOG for what it does. SetUp therefore prepares a session, a fixed
// clock, a customer linked to supplier 000045, one without a supplier, and invoice 000777 of order
// 00000040. The checks read the tables directly, with logs collecting the audit entries.
class CreditoFornecedor : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        TSessao* s = TSessao::getInstancia();
        // The session's branch and user end up in the credit, as CODEMPRESA 01 and
        // USUARIO_INCLUSAO MARIA.
        s->DefineFilial(QStringLiteral("01"));
        s->DefineUsuario(QStringLiteral("MARIA"));
        relogio::fixar(QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9)));
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000123', 'DISTRIBUIDORA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000124', 'SEM FORNECEDOR')");
        // This row is the link from customer 00000123 to supplier 000045. Customer 00000124 gets
        // none.
        banco.executar("INSERT INTO FORNECE (CODFORNEC, CODCLIENTE) VALUES ('000045', '00000123')");
        nota("00000040", "000777", "1", "N");
    }
    void TearDown() override
    {
        // The clock and both singletons outlive the fixture, so they are reset here to keep this
        // test's date and session out of the next one.
        relogio::fixar({});
        TCreditoFornecedorController::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // Branch, type 51 and customer are the same for each invoice made here, so an order number is
    // enough to point to one.
    void nota(const char* Codpedido, const char* Numnf, const char* Serie, const char* Cancelado)
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF, SERIE, "
                                      "CODCLIENTE, CANCELADO) VALUES ('01', '51', '%1', '%2', '%3', '00000123', '%4')")
                           .arg(QString::fromLatin1(Codpedido), QString::fromLatin1(Numnf),
                                QString::fromLatin1(Serie), QString::fromLatin1(Cancelado)));
    }
    // Gives 0 when the order's invoice has no credit to speak of, 1 when its credit is unused and
    // 2 when it was used.
    int verifica(const char* Codpedido = "00000040")
    {
        return TCreditoFornecedorController::get()->VerificaCreditoNotaFiscal(
            QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000123"), QString::fromLatin1(Codpedido));
    }
    // Each entry reads "key:text". The entries are split at "|", so that sign must not occur in a
    // log text, and with no entries the list is empty. The query sets no order, so tests with
    // several entries search for theirs instead of using a position.
    QStringList logs()
    {
        return banco.valor("SELECT LIST(CHAVE || ':' || OBSERVACAO, '|') FROM MOVLOG "
                           "WHERE NOMETAB = 'CREDITO_FORNECEDOR'")
            .toString()
            .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }
};

}  // namespace

TEST_F(CreditoFornecedor, ReturnInvoiceMakesACreditWithTheCustomersSupplier)
{
    TCreditoFornecedorController* c = TCreditoFornecedorController::get();
    // A value of zero makes no credit, and neither does the blank series in the next call. Both
    // return false and leave the table empty.
    EXPECT_FALSE(c->GeraCreditoNotaFiscal(QStringLiteral("000777"), QStringLiteral("1"), 0, QStringLiteral("FDIGEMNF"),
                                          QStringLiteral("00000123")));
    EXPECT_FALSE(c->GeraCreditoNotaFiscal(QStringLiteral("000777"), QStringLiteral(" "), 150,
                                          QStringLiteral("FDIGEMNF"), QStringLiteral("00000123")));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CREDITO_FORNECEDOR").toInt(), 0);

    ASSERT_TRUE(c->GeraCreditoNotaFiscal(QStringLiteral("000777"), QStringLiteral("1"), 150.5,
                                         QStringLiteral("FDIGEMNF"), QStringLiteral("00000123")));
    // One NULL would make the whole concatenation NULL, so this comparison also shows that the
    // twelve columns are filled. The document is the invoice number and series joined by a dash,
    // 000777-1.
    EXPECT_EQ(banco.valor("SELECT ID || '|' || CODEMPRESA || '|' || CODEMPRESAORIGEM || '|' || CODFORNEC || '|' || "
                          "TIPODOCUMENTO || '|' || DOCUMENTO || '|' || TIPOREGISTRO || '|' || TIPODOCUMENTOBAIXA || '|' "
                          "|| DOCUMENTOBAIXA || '|' || USUARIO_INCLUSAO || '|' || FORM_ORIGEM_REGISTRO || '|' || "
                          "HISTORICO FROM CREDITO_FORNECEDOR")
                  .toString(),
              QString::fromUtf8("1|01|01|000045|51|000777-1|C|0|00000000|MARIA|FDIGEMNF|"
                                "REFERENTE À NF DEVOLUÇÃO NÚMERO 000777 E SÉRIE 1."));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALOR_MOVIMENTO FROM CREDITO_FORNECEDOR").toDouble(), 150.5);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT VALOR_APROVEITADO FROM CREDITO_FORNECEDOR").toDouble(), 0);
    // The log key is the credit's own key run together: 01, 000045, 51, 000777-1, then 0 and
    // 00000000 for a credit not yet set against a document, and C for the kind of entry.
    EXPECT_EQ(logs(), QStringList{QString::fromUtf8(
                          "0100004551000777-1000000000C:Inclusão do crédito 000777-1, do fornecedor 000045, no valor "
                          "de R$ 150,50 na filial 01.Empresa de origem do crédito:01.")});

    // A customer that is no supplier: the credit has no supplier.
    ASSERT_TRUE(c->GeraCreditoNotaFiscal(QStringLiteral("000778"), QStringLiteral("1"), 10,
                                         QStringLiteral("FDIGEMNF"), QStringLiteral("00000124")));
    EXPECT_EQ(banco.valor("SELECT CODFORNEC FROM CREDITO_FORNECEDOR WHERE ID = 2").toString(), QString());
}

TEST_F(CreditoFornecedor, TellsWhetherTheInvoiceCreditWasUsed)
{
    TCreditoFornecedorController* c = TCreditoFornecedorController::get();
    EXPECT_EQ(verifica(), 0) << "no credit yet";
    ASSERT_TRUE(c->GeraCreditoNotaFiscal(QStringLiteral("000777"), QStringLiteral("1"), 150,
                                         QStringLiteral("FDIGEMNF"), QStringLiteral("00000123")));
    // A used value of 0.0001 still counts as unused, while 0.001 counts as used, so a tiny
    // remainder does not block the invoice. The change lies somewhere between those two values.
    const struct {
        const char* aproveitado;
        int esperado;
    } casos[] = {{"0", 1}, {"0.0001", 1}, {"0.001", 2}, {"150", 2}};
    for (const auto& caso : casos) {
        banco.executar(QStringLiteral("UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = %1")
                           .arg(QString::fromLatin1(caso.aproveitado)));
        EXPECT_EQ(verifica(), caso.esperado) << caso.aproveitado;
    }
    // A blank customer gives 0 without an exception, the same answer as for no credit.
    EXPECT_EQ(c->VerificaCreditoNotaFiscal(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral(" "),
                                           QStringLiteral("00000040")),
              0);
    EXPECT_EQ(c->VerificaCreditoNotaFiscal(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000124"),
                                           QStringLiteral("00000040")),
              0)
        << "another supplier's invoice";
    EXPECT_EQ(verifica("00000041"), 0) << "another order";
    // The credit row is still there with 150 used, but once the invoice is cancelled the answer
    // falls back to 0.
    banco.executar("UPDATE NFSAIDC SET CANCELADO = 'S'");
    EXPECT_EQ(verifica(), 0) << "a cancelled invoice";
}

TEST_F(CreditoFornecedor, InvoiceCancellationDeletesItsCreditInsideTheCallersTransaction)
{
    TCreditoFornecedorController* c = TCreditoFornecedorController::get();
    ASSERT_TRUE(c->GeraCreditoNotaFiscal(QStringLiteral("000777"), QStringLiteral("1"), 150,
                                         QStringLiteral("FDIGEMNF"), QStringLiteral("00000123")));
    // The program's shared connection, the same one on which the transaction below is started.
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // A blank order number is refused with false.
    EXPECT_FALSE(c->ExcluiCreditoNotaFiscal(cn, QStringLiteral("01"), QStringLiteral("00000123"), QStringLiteral(" "),
                                            QStringLiteral("51")));
    EXPECT_FALSE(c->ExcluiCreditoNotaFiscal(cn, QStringLiteral("01"), QStringLiteral("00000124"),
                                            QStringLiteral("00000040"), QStringLiteral("51")))
        << "another supplier";

    // The caller's cancellation holds the transaction: the credit goes only
    // when the caller commits, and the caller can still undo it.
    TConexao::getInstancia()->IniciarTransacao();
    EXPECT_TRUE(c->ExcluiCreditoNotaFiscal(cn, QStringLiteral("01"), QStringLiteral("00000123"),
                                           QStringLiteral("00000040"), QStringLiteral("51")));
    // The deletion must leave the caller's transaction open. Had it committed, the cancel on the
    // next line would have nothing to undo and the credit would be lost.
    ASSERT_TRUE(cn->InTransaction());
    TConexao::getInstancia()->CancelarTransacao();
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CREDITO_FORNECEDOR").toInt(), 1);

    // An empty customer is accepted, unlike a wrong one: the credit is then found without
    // comparing the supplier. No transaction is open this time, and the deletion still takes
    // effect.
    EXPECT_TRUE(c->ExcluiCreditoNotaFiscal(cn, QStringLiteral("01"), {}, QStringLiteral("00000040"),
                                           QStringLiteral("51")));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CREDITO_FORNECEDOR").toInt(), 0);
    // Searched for among the entries because the log also holds the one for the credit's creation.
    EXPECT_TRUE(logs().contains(QString::fromUtf8("0100004551000777-1000000000C:Exclusão do crédito 000777-1, "
                                                  "do fornecedor 000045, no valor de R$ 150,00 na filial 01.")))
        << logs().join(QLatin1Char('\n')).toStdString();
    // Id 0 and an id without a row both give false, and no connection has to be passed for that.
    EXPECT_FALSE(c->ExcluiCredito(0, nullptr));
    EXPECT_FALSE(c->ExcluiCredito(99, nullptr));
}

TEST_F(CreditoFornecedor, BillingCancellationAsksAndDeletesByTheOrdersKey)
{
    TCreditoFornecedorController* c = TCreditoFornecedorController::get();
    // These two calls take the order's key as branch, type, order, customer, while
    // VerificaCreditoNotaFiscal wants the customer before the order and ExcluiCreditoNotaFiscal
    // puts the type last. The arguments are all strings, so a swapped pair compiles and simply
    // finds nothing.
    const auto situacao = [&] {
        return c->SituacaoCreditoNota(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040"),
                                      QStringLiteral("00000123"));
    };
    EXPECT_EQ(situacao(), 0);
    ASSERT_TRUE(c->GeraCreditoNotaFiscal(QStringLiteral("000777"), QStringLiteral("1"), 150,
                                         QStringLiteral("FDIGEMNF"), QStringLiteral("00000123")));
    EXPECT_EQ(situacao(), 1);
    banco.executar("UPDATE CREDITO_FORNECEDOR SET VALOR_APROVEITADO = 10");
    EXPECT_EQ(situacao(), 2);

    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    // Customer 00000124 has no supplier, so nothing matches and the credit stays.
    EXPECT_FALSE(c->ExcluiCreditoNota(cn, QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040"),
                                      QStringLiteral("00000124")))
        << "another customer's supplier";
    // The credit has 10 used and is deleted all the same. Whether a used credit may go is for the
    // caller to settle with SituacaoCreditoNota beforehand.
    EXPECT_TRUE(c->ExcluiCreditoNota(cn, QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000040"),
                                     QStringLiteral("00000123")));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CREDITO_FORNECEDOR").toInt(), 0);
}

TEST_F(CreditoFornecedor, UpdateKeepsTheKeyAndLogsWhatChanged)
{
    TCreditoFornecedorController* c = TCreditoFornecedorController::get();
    TCreditoFornecedor baixa;
    // The id is drawn by the caller and set before saving.
    baixa.SetId(c->RetornaNovoId());
    baixa.SetCodEmpresa(QStringLiteral("01"));
    baixa.SetCodEmpresaOrigem(QStringLiteral("01"));
    baixa.SetCodFornec(QStringLiteral("000045"));
    baixa.SetTipoDocumento(QStringLiteral("51"));
    baixa.SetDocumento(QStringLiteral("000777-1"));
    // With M the log speaks of a "baixa de crédito" and names the document it was used on, here 55
    // and 00000050, where a C entry names the credit itself.
    baixa.SetTipoRegistro(QStringLiteral("M"));
    baixa.SetTipoDocumentoBaixa(QStringLiteral("55"));
    baixa.SetDocumentoBaixa(QStringLiteral("00000050"));
    baixa.SetData_Movimento(QDateTime(QDate(2026, 3, 7), QTime()));
    baixa.SetValor_Movimento(20);
    baixa.SetHistorico(QStringLiteral("USO"));
    // Mode 1 inserts; mode 2, used below, updates the stored row and takes the former values as a
    // third argument for the log.
    ASSERT_TRUE(c->SalvaCredito(&baixa, 1));
    EXPECT_EQ(logs(), QStringList{QString::fromUtf8(
                          "0100004551000777-15500000050M:Inclusão da baixa de crédito 00000050, do fornecedor 000045, no "
                          "valor de R$ 20,00 na filial 01. Baixa referente ao documento 000777-1 da filial 01.Empresa "
                          "de origem do crédito:01.")});

    // Copied before the setters below run, because the log text is built by comparing these values
    // with the new ones. The order is date, value, history.
    TInformacoesCredito anterior{baixa.GetData_Movimento(), baixa.GetValor_Movimento(), baixa.GetHistorico()};
    baixa.SetData_Movimento(QDateTime(QDate(2026, 3, 9), QTime()));
    baixa.SetValor_Movimento(25);
    // Long enough to overflow the log: about 114 characters come before the first H, so the text
    // would reach some 354 and is cut to 250.
    baixa.SetHistorico(QString(240, QLatin1Char('H')));
    ASSERT_TRUE(c->SalvaCredito(&baixa, 2, anterior));
    EXPECT_EQ(banco.valor("SELECT VALOR_MOVIMENTO FROM CREDITO_FORNECEDOR").toDouble(), 25);
    ASSERT_EQ(logs().size(), 2);
    QString alteracao;
    for (const QString& l : logs()) {
        // Cuts off the key at the first colon; the later colons belong to the text and stay in it.
        if (l.contains(QStringLiteral(": Data: de ")))
            alteracao = l.section(QLatin1Char(':'), 1);
    }
    EXPECT_EQ(alteracao.size(), 250);
    EXPECT_TRUE(alteracao.startsWith(QString::fromUtf8("Alterações no crédito: Data: de 07/03/2026 para 09/03/2026. "
                                                       "Valor: de R$ 20,00 para 25,00. Histórico: de USO para HHH")))
        << alteracao.toStdString();

    // Nothing changed: only the words in front.
    anterior = {baixa.GetData_Movimento(), baixa.GetValor_Movimento(), baixa.GetHistorico()};
    ASSERT_TRUE(c->SalvaCredito(&baixa, 2, anterior));
    int semMudanca = 0;
    // Looks for an entry with the heading and no changes after it, trimmed because a blank may
    // follow the colon. Exactly one is expected, since the earlier update did list changes.
    for (const QString& l : logs())
        semMudanca += l.trimmed() == QStringLiteral("0100004551000777-15500000050M:") + QString::fromUtf8("Alterações no crédito:");
    EXPECT_EQ(semMudanca, 1) << logs().join(QLatin1Char('\n')).toStdString();
    // A null credit is refused with false.
    EXPECT_FALSE(c->SalvaCredito(nullptr, 1));
}

}  // namespace teste_model_pedidos_parceiros_fornecedores_credito_fornecedor_test
