#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The reads of the billing cancellation's lot, serial, consignment and
// pump-supply steps, on the connection given (not owned), inside whatever
// transaction it holds.
class TConsultasCancelamentoLotes {
public:
    explicit TConsultasCancelamentoLotes(TCustomConnection* Conexao) : conexao_(Conexao) {}

    struct TSerie {
        QString NumSerie, CodProd, CodEmpresa, TipoMov, Documento, MovAtual, DoctoReserva, TipoDocReserva;
    };
    // The first CONTSER row of the product in the document: with Reserva,
    // a current row reserved for it, or moved by it without a reservation;
    // otherwise a row whose DOCUMENTO is it.
    std::optional<TSerie> PrimeiraSerieDoDocumento(const QString& CodProd, const QString& CodEmpresa,
                                                   const QString& Documento, bool Reserva);
    // MVUSOSERIAL.NUMSERIE of the product in the document.
    QStringList SeriesUsadas(const QString& CodProd, const QString& CodEmpresa, const QString& TipoDocto,
                             const QString& CodDocto);
    // The order an order was imported from (type, code); nullopt when the
    // order is not there or cancelled ("X").
    std::optional<QPair<QString, QString>> PedidoImportado(const QString& CodEmpresa, const QString& TipoPedido,
                                                           const QString& CodPedido);
    // PEDIDOC.SISTEMAORIGEM of the order, trimmed.
    QString SistemaOrigem(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    struct TMovConsignacao {
        int IdMvConsignacao = 0, IdConsignacao = 0;
        QString CodProd, CodGrade;
        double Total = 0, Quantidade = 0;
    };
    // The customer's consignment movements of the document in the branch.
    QList<TMovConsignacao> MovimentosConsignacao(const QString& CodEmpresa, const QString& Documento,
                                                 const QString& CodCliente);

    // NFEPEDI.TIPOPEDIDO of the invoice's first order.
    QString TipoPedidoDaNota(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    // The invoice's items: (product, its PRODUTO.CONTROLELOTE).
    QList<QPair<QString, QString>> ItensDaNota(const QString& CodEmpresa, const QString& Serie, const QString& NumNF);
    // NFSAIDC.NUMNF of the order, trimmed (empty when none).
    QString NumNFDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    // The invoice's (product, grade) of the product groups, each once.
    QList<QPair<QString, QString>> ItensDosGrupos(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                              const QStringList& Grupos);

private:
    TCustomConnection* conexao_;
};
