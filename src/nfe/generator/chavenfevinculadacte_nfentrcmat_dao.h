#pragma once

#include <QString>

class TCustomConnection;

// The CT-e keys linked to received invoices (CHAVENFEVINCULADACTE_NFENTRCMAT),
// read on the connection given (not owned), in its transaction.
class TChavenfevinculadacteNfentrcmatDao {
public:
    explicit TChavenfevinculadacteNfentrcmatDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The first CT-e key (trimmed) of the supplier's invoice in the branch;
    // empty without one.
    QString RetornaChaveCTe(const QString& CodEmpresa, const QString& CodFornec, const QString& NumeroNF);

private:
    TCustomConnection* conexao_;
};
