#pragma once

#include <QString>

class TCustomConnection;
class TSQLQuery;
struct TCondicaoSQL;

// The exchanges a return covers: the exchange items with their headers,
// customers and the NF-e/NFC-e of their origin documents, and whether an
// origin document is covered by an invoice.
class TConsultasTrocas {
public:
    explicit TConsultasTrocas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Opens on Query (of this object's connection) the exchange items the
    // condition over TROCA_ITEM and TROCA_CAB selects (text after WHERE),
    // with the origin's and the credit's customer names and the access keys
    // of the origin's NFC-e and NF-e.
    void AbreTrocas(TSQLQuery& Query, const TCondicaoSQL& Onde);
    // Whether the order (of that order branch, or of the invoice's) is in a
    // numbered invoice that holds goods, not services alone.
    bool ExisteNotaComProdutos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // Whether an order imported from that one has a numbered invoice.
    bool ExisteNotaDoImportador(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

private:
    bool existe(const QString& Sql, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    TCustomConnection* conexao_;
};
