#pragma once

#include <QList>
#include <QVariantHash>

class TCustomConnection;

// The reads of the customer history's "Depósitos bancários" page: sales
// and settlements paid by bank deposit or by a digital wallet. Each row has
// EMPRESA, TIPODOC, NUMDOC, DATA, DEPOSITO, CODBANCO, CODAGEN and CONTA.
class TConsultasHistoricoDepositos {
public:
    explicit TConsultasHistoricoDepositos(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QList<QVariantHash> Depositos(const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};
