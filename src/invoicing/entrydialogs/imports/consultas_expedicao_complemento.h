#pragma once

#include <QString>

class TCustomConnection;
class TSQLQuery;

// The checks of a DAV sent for delivery before its complement is imported:
// the document's totals and payments, and the lots and serials reserved
// for its items. Each opens the caller's query (of this object's
// connection) on the branch's document (a DAV: ID_DAVPV given).
class TConsultasExpedicaoComplemento {
public:
    explicit TConsultasExpedicaoComplemento(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // TOTALPEDIDO (the items' apportioned totals), VLRPAGAMENTO (every
    // payment table of the DAV), FRETE and TIPOFRETE; empty when there is no
    // such DAV.
    void AbreTotais(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Per product with a reservation: CODPROD, LOTE and SERIE (its controls,
    // "N" when unset), QUANTIDADE, QNTLOTE (lot quantity reserved) and
    // QNTSERIE (serials reserved), by product.
    void AbreReservas(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    TCustomConnection* conexao_;
};
