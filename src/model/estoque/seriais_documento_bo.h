#pragma once

#include "model/estoque/series/reserva_seriais_dao.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TColContser;
class TContser;
class TColecaoInformacoesPedido;
class TProduto;
class TSQLConnection;

// What the serial dialogs of the documents (the serials typed for an
// order, a return's serials, the reservation of an item's serials) read
// and check, without their windows, on the caller's connection (not owned,
// so that its uncommitted rows count). Database errors reach the caller.
class TSeriaisDocumentoBO {
public:
    using TSerial = TReservaSeriaisDao::TSerial;

    explicit TSeriaisDocumentoBO(TSQLConnection* Conexao);

    // The product of that code as the dialogs show it (description and
    // serial control), or nullptr.
    std::unique_ptr<TProduto> Produto(const QString& CodProd);

    // Whether the serial may go to the order: an unblocked entry of the
    // branch in stock that no other document holds.
    bool SerieDisponivel(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                         const QString& TipoPedido, const QString& CodPedido);
    // What a return of the document may bring back.
    QStringList SeriesSaidaDocumento(const QString& CodEmpresa, const QString& CodProd, const QString& Documento);
    bool SerieNoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodProd, const QString& NumSerie);

    // The reservation of an item's serials.
    QList<TSerial> SeriaisDisponiveis(const QString& CodProd, int IdItem, const TColecaoInformacoesPedido& Pedidos);
    QList<TSerial> SeriaisVinculados(const QString& CodProd, int IdItem, const TColecaoInformacoesPedido& Pedidos);
    bool SerialBloqueado(const QString& CodProd, const QString& NumSerie);
    QSet<QString> SeriaisBloqueados(const QString& CodProd);
    // The product's serial rows of the branch (of one serial when given),
    // by movement day and serial.
    std::unique_ptr<TColContser> Movimentos(const QString& CodEmpresa, const QString& CodProd,
                                            const QString& NumSerie = {});
    // Why the serial's current row keeps it from being reserved for the
    // document Documento, empty when it may: sold by another document
    // (a movement above 50 other than 55), blocked with a reason, blocked
    // (Bloqueado, asked only when the checks before it pass), or reserved
    // for another document.
    static QString RecusaReserva(const TContser& Serial, const QString& Numero, const QString& Documento,
                                 const std::function<bool()>& Bloqueado);

private:
    TSQLConnection* conexao_;
    TReservaSeriaisDao reservas_;
};
