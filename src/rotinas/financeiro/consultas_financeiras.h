#pragma once

#include <QString>

class TSQLQuery;

// The financial routines' reads on the caller's query (its statement
// replaced): an order's items not cancelled and a payment term.
class TConsultasFinanceiras {
public:
    // PRECOUNIT, DESCONTOVLR and QUANTIDADE of the order's items not
    // cancelled, opened.
    static void AbreItensPedido(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                const QString& CodPedido);
    // Every column of the payment term, opened (the query fresh).
    static void AbrePrazo(TSQLQuery& Query, const QString& CodPrazo);
};
