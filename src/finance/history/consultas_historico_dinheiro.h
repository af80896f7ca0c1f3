#pragma once

#include <QList>
#include <QVariantHash>

class TCustomConnection;

// The reads of the customer history's "Dinheiro" page: sales, counter
// coupons and settlements paid in cash. Each row has CODEMPRESA, TIPODOC,
// NUMDOC, DATA, TOTALVENDA, VLRDINHEIRO, VLRTROCO and CREDITO (the credit the
// document generated, 0 without one).
class TConsultasHistoricoDinheiro {
public:
    explicit TConsultasHistoricoDinheiro(TCustomConnection* Conexao) : conexao_(Conexao) {}

    QList<QVariantHash> Movimentos(const QString& CodCliente);

private:
    TCustomConnection* conexao_;
};
