#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

// What the origin-document search of the exchange entry form reads across
// tables: the delivery state of the items of a document. Runs on the
// connection given, in its transaction; failures pass unchanged.
class TConsultasTrocasOrigem {
public:
    explicit TConsultasTrocasOrigem(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // One row per order item (PEDIDOI) of the document: the status of its
    // delivery item (ENTREGAI of the document's delivery in ENTREGAC, same
    // product and item id, not a return "D"); empty status when the item
    // has no delivery.
    struct TStatusEntregaItem {
        QString Codprod;
        int IdItem = 0;
        QString Status;
    };
    QList<TStatusEntregaItem> StatusEntregaItens(const QString& Codempresa, const QString& Tipo,
                                                 const QString& Documento);

private:
    TCustomConnection* conexao_;
};
