#pragma once

#include <QString>

class TCustomConnection;
class TSQLQuery;

// The orders an entry relates to another document (PEDIDOIRELACIONADO) with
// their headers and the invoices they name.
class TConsultasPedidosRelacionados {
public:
    explicit TConsultasPedidosRelacionados(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Opens on Query (of this object's connection) TIPOPEDIDO and CODPEDIDO
    // of the orders related to an invoice of the billing order (branch, type
    // and code of the invoice's order): the simple remittances of a simple
    // billing.
    void AbreRemessasDoFaturamento(TSQLQuery& Query, const QString& CodEmpresa, const QString& TipoPedido,
                                   const QString& CodPedido);

private:
    TCustomConnection* conexao_;
};
