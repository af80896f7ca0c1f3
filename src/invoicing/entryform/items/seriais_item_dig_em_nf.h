#pragma once

#include <QList>
#include <QString>
#include <memory>

class TColSerial;
class TMotorDigEmNf;

// The serials of an item beyond its save: the usage rows of MVUSOSERIAL,
// the serials an item shown already holds, and the reservations a quote
// import brings.
class TSeriaisItemDigEmNf {
public:
    explicit TSeriaisItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // The usage row of those seven values, written only when missing.
    void PGravaUsoSerial(const QString& CodEmpresa, const QString& CodDocto, const QString& TipoDocto,
                         const QString& CodCliente, const QString& CodProd, const QString& NumSerie, int IdItem);
    // The usage rows of the document's product for the header's customer;
    // of the item IdItem only when it is above 0.
    void PExcluiUsoSerial(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                          const QString& CodProd, int IdItem);
    // The serials of a text, each ended by ";" (what follows the last ";"
    // is not a serial).
    static std::unique_ptr<TColSerial> FListaSeriais(const QString& Texto);
    // SeriaisSel takes the serials the current item holds: for a sale those
    // reserved for or moved by the item (or by its origin's item), for an
    // entry those it brought in.
    void PCarregaSeriesItem(const QString& CodProd, bool OrigemPreVenda);

    // A quote item as the quote import hands it over.
    struct TItemOrcamento {
        QString CodProd;
        QString ControleSerie;
        QString Seriais;  // "SERIE1;SERIE2;"
    };
    // Reserves for the document the serials each serial-controlled item
    // lists.
    void PReservaSeriesOrcamento(const QList<TItemOrcamento>& Itens);

    // "Sé&rie": the serials of the item in the entry or return dialog.
    void BtSerieClick();
    // "&Reserva Série": the serials of a sale item, chosen among the free
    // ones while the item is typed, else by document (the imported
    // origin's or the item's own); serials of an imported item that the
    // dialog found none for are stored at once.
    void BtReservaSerieClick();
    // The serials an origin item moved or reserved become the new item's:
    // reserved for it (kept in SeriaisSel for a DAV) and recorded as used,
    // in the caller's run.
    void PImportaSeriesItem(const QString& CodEmpresaOrig, const QString& CodPedidoOrig, const QString& TipoPedidoOrig,
                            const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                            const QString& CodProd, const QString& CodCliente, int IdItemOrig, int IdItem);
    // The captions of BtReservaSerie (a sale) or BtSerie (entries and
    // returns) count the serials chosen for the item.
    void SeriaisSelAfterPost();
    void SeriaisSelAfterClose();

    // The serial movements (CONTSER) and exchange parts (CTPERMU) of one
    // condition per filled argument; true when a row matches. Without a
    // supplier's invoice (SemNotaFornecedor) an empty number and supplier
    // match rows that have none.
    bool FMontaSqlContSer(const QString& CodEmpresa, const QString& TipoMov, const QString& NumeroNF,
                          const QString& CodFornec, const QString& CodPedido, const QString& CodProd,
                          const QString& NumSerie, bool SemNotaFornecedor, int IdItem);
    bool FMontaSqlCtPermu(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& CodProdNovo);

    // An imported item shown holds fewer serials than its quantity
    bool FaltamSeriesImportadas() const { return faltamSeriesImportadas_; }

private:
    TMotorDigEmNf& m_;
    bool faltamSeriesImportadas_ = false;
};
