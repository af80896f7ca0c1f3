#pragma once

#include <QString>
#include <memory>

class TClientDataSet;
class TSQLConnection;

// The payables side of a billed purchase return: the value of the goods
// sent back is written off what the branch still owes their supplier.
// The supplier's open payables that came from received invoices are listed
// in a data set where the clerk spreads the value (VALORABATER); the
// write-off adds each value to its payable's discount, settles the payable
// when nothing is left open, and records a settlement row (MOVIPAG, kind
// "9") under the return's reference (order type + order code).
//
// Every read and write runs on the connection given (not owned). The
// updates and the settlement rows are written in one transaction (joined
// when the caller already runs one): a failure leaves none of them.
class TAbateFinanceiroDevolucao {
public:
    explicit TAbateFinanceiroDevolucao(TSQLConnection* Conexao);

    // A data set with the listing's fields (CODEMPRESA, TIPODOCTO, CODDOCTO,
    // CODFORNEC, NUMORD, DT_VENCIMENTO, SALDODOCTO, VALORABATER), closed.
    static std::unique_ptr<TClientDataSet> CriaDataSet();
    // The supplier code of the customer's supplier record; empty when none.
    QString RetornaCodFornecedor(const QString& CodCliente);
    // Refills the data set with the open payables (situation "1" or "3") of
    // the branch and supplier that belong to received invoices, by emission
    // date and document; VALORABATER 0 and SALDODOCTO what is left of each.
    void CarregaFinanceiro(TClientDataSet& Dados, const QString& CodEmpresa, const QString& CodFornec);
    // The sum of the values above zero; the current row stays.
    static double TotalAbater(TClientDataSet& Dados);
    // Whether some row's value exceeds its balance by more than 0.001; each
    // such value is set to 0.
    static bool ValorMaiorQueSaldo(TClientDataSet& Dados);
    // Writes off every row whose value is above zero, Referencia being the
    // settlement's payment document; true when payables were updated and
    // their settlement rows inserted, false when there was nothing to write.
    bool AbateFinanceiro(TClientDataSet& Dados, const QString& Referencia);

private:
    TSQLConnection* conexao_;
};
