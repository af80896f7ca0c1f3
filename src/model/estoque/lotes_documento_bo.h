#pragma once

#include <QDateTime>
#include <QString>
#include <memory>

class TColLotemovbaixa;
class TColLotes;
class TLotemovbaixa;
class TLotes;
class TSQLConnection;

// What the lot dialogs of a document (the lots offered for an item, the
// lots suggested for an imported quote) read, without their windows, on
// the caller's connection (not owned, so that the document's uncommitted
// rows count). Database errors reach the caller.
class TLotesDocumentoBO {
public:
    explicit TLotesDocumentoBO(TSQLConnection* Conexao);

    // The product's description; empty when it is unknown.
    QString DescricaoProduto(const QString& CodProd);
    // The product's lot entries (movements below 50) of the branch.
    std::unique_ptr<TColLotes> Entradas(const QString& CodEmpresa, const QString& CodProd);
    // The entry of the lot (of any date), or nullptr.
    std::unique_ptr<TLotes> EntradaDoLote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote);
    // The row of the lot of those dates, or nullptr.
    std::unique_ptr<TLotes> Lote(const QString& CodEmpresa, const QString& CodProd, const QString& CodLote,
                                 const QDateTime& Fabricacao, const QDateTime& Validade);
    // What a stored order already reserves of the lot for its item of the
    // product: the quantity of its lot movement, 0 when it has none.
    double ReservadoPeloPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodProd, const QString& CodLote);
    // The reservations the order (of the logged branch) holds on the lot.
    std::unique_ptr<TColLotemovbaixa> ReservasDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                       const QString& CodPedido, const QString& CodProd,
                                                       const QString& CodLote);

private:
    TSQLConnection* conexao_;
};
