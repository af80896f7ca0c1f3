#pragma once

#include <QString>

class TCustomConnection;

// The issued invoices the billing parameters' number fields are checked
// against (NFSAIDC), read on the caller's connection.
class TConsultasParametrosNumeracao {
public:
    explicit TConsultasParametrosNumeracao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The highest number of the branch's invoices of that series, as
    // stored (zero-padded); empty when there is none.
    QString MaiorNumero(const QString& CodEmpresa, const QString& Serie);
    // Whether the branch issued the invoice of that series and number
    // (the number as stored, 8 digits).
    bool ExisteNota(const QString& CodEmpresa, const QString& Serie, const QString& NumeroNF);

private:
    TCustomConnection* conexao_;
};
