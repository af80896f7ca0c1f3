#pragma once

#include "model/pedidos/parceiros/fornecedores/credito_fornecedor.h"

#include <QString>

class TSQLConnection;

// The supplier credits as the invoicing screens see them: a credit made
// from an invoice that returns goods to a supplier, credits saved and
// deleted with their audit trail (MOVLOG, table "CREDITO_FORNECEDOR"),
// whether an order's invoice made a credit and whether it was used, and
// deleting that credit when the invoice is cancelled. Writes go to the
// shared connection, in the caller's transaction when it holds one.
class TCreditoFornecedorController {
public:
    static TCreditoFornecedorController* getInstancia();
    static TCreditoFornecedorController* get() { return getInstancia(); }
    static void destruirInstancia();

    // A credit with the supplier of customer Codcliente for the return
    // invoice Numnf-Serie; false, writing nothing, when the number, series
    // or customer is blank or the value is 0.
    bool GeraCreditoNotaFiscal(const QString& Numnf, const QString& Serie, double Valor, const QString& FormOrigem,
                               const QString& Codcliente);
    // Operacao 1 inserts the credit, 2 updates it (its key columns select
    // the row, so they never change; Anterior describes the change in the
    // audit trail). False for no credit.
    bool SalvaCredito(const TCreditoFornecedor* Credito, int Operacao, const TInformacoesCredito& Anterior = {});
    // Deletes the row Id and logs the deletion of Credito (when given);
    // true when a row went. Runs in the caller's transaction when one is
    // open, else in one of its own.
    bool ExcluiCredito(int Id, const TCreditoFornecedor* Credito);
    int RetornaNovoId();
    // 0 the order's invoice made no credit with the customer's supplier, 1
    // it made one not used yet, 2 the credit was already used.
    int VerificaCreditoNotaFiscal(const QString& Codempresa, const QString& Tipopedido, const QString& Codcliente,
                                  const QString& Codpedido);
    // Deletes the credit the order's invoice made (of the customer's
    // supplier when a customer is given), read through Conexao; false when
    // there is none or a key part is blank.
    bool ExcluiCreditoNotaFiscal(TSQLConnection* Conexao, const QString& Codempresa, const QString& Codcliente,
                                 const QString& Codpedido, const QString& Tipopedido);
    // The supplier registered for a customer; empty when none.
    void RetornaFornecedorDoCliente(const QString& Codcliente, QString& Codfornec);

    // Acao 0 the inclusion, 1 the exclusion of the row.
    void RegistraLogCredito(const TCreditoFornecedor& Credito, int Acao);
    void RegistraLogAlteracao(const TCreditoFornecedor& Credito, const TInformacoesCredito& Anterior);
    static QString RetornaChaveLog(const TCreditoFornecedor& Credito);

private:
    TCreditoFornecedorController() = default;

public:
    // The billing cancellation's names for the two questions above:
    // VerificaCreditoNotaFiscal and ExcluiCreditoNotaFiscal in the order of
    // the cancellation's keys.
    int SituacaoCreditoNota(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                            const QString& Codcliente);
    bool ExcluiCreditoNota(TSQLConnection* Conexao, const QString& Codempresa, const QString& Tipopedido,
                           const QString& Codpedido, const QString& Codcliente);
};
