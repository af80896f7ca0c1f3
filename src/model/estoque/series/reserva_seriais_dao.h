#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

class TColecaoInformacoesPedido;
class TCustomConnection;

// The serials the reservation dialog offers for one document item, read in
// one statement each on the connection given (the caller's, so that its
// uncommitted rows count). Every value, the branches, order types and
// document codes of the group included, goes to the server as a bound
// parameter.
class TReservaSeriaisDao {
public:
    struct TSerial {
        QString NumSerie;  // trimmed
        QDateTime DtMovimento;
    };

    explicit TReservaSeriaisDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The serials of the product in stock (current row, not blocked, not in
    // SERIALBLOQ) that are free for the item: already moved by it in one of
    // the group's documents, or entries of the group's branch reserved by
    // nobody, by the group's documents or by this item; ordered by entry
    // date and number.
    QList<TSerial> SeriaisDisponiveis(const QString& CodProduto, int IdItem, const TColecaoInformacoesPedido& Pedidos);
    // The serials of the product linked to one of the group's documents,
    // moved or reserved by it for the item or for no item in particular.
    QList<TSerial> SeriaisVinculados(const QString& CodProduto, int IdItem, const TColecaoInformacoesPedido& Pedidos);
    // A row of SERIALBLOQ holds the product's serial.
    bool SerialBloqueado(const QString& CodProduto, const QString& NumSerie);
    // Every serial of the product in SERIALBLOQ (trimmed).
    QSet<QString> SeriaisBloqueados(const QString& CodProduto);

private:
    TCustomConnection* conexao_;
};
