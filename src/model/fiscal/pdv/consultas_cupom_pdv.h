#pragma once

#include <QString>

class TSQLQuery;

// What the coupons ask across the order, its items, the customer and the
// products. Statements run on the query's connection, in its transaction;
// failures pass unchanged.
class TConsultasCupomPdv {
public:
    TConsultasCupomPdv() = delete;

    // Opens Q on the items not cancelled of the customer's live coupon order
    // (type "56"): the customer's and segment's withholding marks, the
    // product's type and its PIS and COFINS rates.
    static void AbreItensRetencao(TSQLQuery& Q, const QString& CodEmpresa, const QString& CodPedido,
                           const QString& CodCliente);
};
