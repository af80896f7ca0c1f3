#pragma once

#include <QString>

class TCustomConnection;

// The complements of the SAT coupons (COMPLCFESAT), read on the connection
// given (not owned), in its transaction.
class TComplcfesatDao {
public:
    explicit TComplcfesatDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The access key (trimmed) of the branch's coupon of that SAT series and
    // number, respectively of that internal coupon number; empty without one.
    QString RetornaChavePorNumero(const QString& CodEmpresa, const QString& NumeroSerie, const QString& NumCupomSat);
    QString RetornaChavePorCupomInterno(const QString& CodEmpresa, const QString& NumCupomInterno);

private:
    TCustomConnection* conexao_;
};
