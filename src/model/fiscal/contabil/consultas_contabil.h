#pragma once

#include <QString>

class TSQLQuery;

// The rows the accounting integration reads its fields from: the issued
// invoice and its order, whole. Statements run on the query's connection, in
// its transaction; failures pass unchanged.
class TConsultasContabil {
public:
    TConsultasContabil() = delete;

    // Opens Q on the invoice's row.
    static void AbreNota(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Opens Q on the order's row.
    static void AbrePedido(TSQLQuery& Q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
};
