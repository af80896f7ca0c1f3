#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/series/contser.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The serial numbers (CONTSER) on the connection it is given (not owned), in
// whatever transaction that connection holds: it never starts, commits or
// rolls one back. Readers answer nullptr when nothing matches; what they
// answer belongs to the caller (lists free their rows). Values reach the
// server as parameters only.
//
// A serial is reserved only through ReservarSerie, whose update takes the
// row's lock and writes only a row that is free or already the same
// document's: of two stations reserving one serial at the same moment, the
// second waits for the first and then fails (the lock's codes), or, once the
// first has committed, is answered false.
class TContserDaoImpl : public db::TDaoModelo<TContser> {
public:
    explicit TContserDaoImpl(TCustomConnection* Conexao);

    // Every row, or those of the condition (written without WHERE).
    std::unique_ptr<TColContser> RetornarLista(const TCondicaoSQL& Filtro = {});
    // The serial's current row (MOVATUAL "S") in the branch.
    std::unique_ptr<TContser> RetornaSerieAtual(const QString& CodEmpresa, const QString& CodProduto,
                                                const QString& NumSerie);
    // The same, locked until the caller's transaction ends: a second station
    // asking for it waits for this one, then fails.
    std::unique_ptr<TContser> TravarSerieAtual(const QString& CodEmpresa, const QString& CodProduto,
                                               const QString& NumSerie);
    // The first unblocked exit row (kind above "50") of the serial on the
    // document, by movement day then serial.
    std::unique_ptr<TContser> RetornaSerieSaidaPedido(const QString& CodEmpresa, const QString& CodProduto,
                                                      const QString& CodPedido, const QString& NumSerie);
    // The serial numbers (trimmed) that left the branch's stock with the
    // document and are not blocked, by movement day then serial: what a
    // return of that document may bring back.
    QStringList RetornaSeriesSaidaDocumento(const QString& CodEmpresa, const QString& CodProduto,
                                            const QString& Documento);
    // Whether the serial left, unblocked, with the document the order (of
    // that branch, type and code) imported; false when it imported none.
    bool SerieNoPedidoImportado(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodProduto, const QString& NumSerie);
    // How many serials the document took out that have not moved since.
    double RetornaQuantidadeSeriaisPedido(const QString& CodEmpresa, const QString& CodProduto,
                                          const QString& CodPedido);
    // The return rows (kind "06") of the product on the document, by
    // movement day then serial.
    std::unique_ptr<TColContser> RetornaSeriesDevolvidas(const QString& CodEmpresa, const QString& CodProd,
                                                         const QString& Documento);
    // The current rows of the document line IdItemReserva: those it moved
    // (kind TipoMov on Documento) and those it only reserves.
    std::unique_ptr<TColContser> RetornaSeriesItem(const QString& CodEmpresa, const QString& TipoMov,
                                                   const QString& Documento, const QString& CodProd,
                                                   int IdItemReserva);
    // Whether the serial's current entry row is reserved by that document.
    // False for no row given.
    bool SerieReservada(const TContser* Contser, const QString& DoctoReserva, const QString& TipoDocReserva);

    // Whether the serial is an unblocked entry still in stock in the branch
    // (its current row) that no document holds but, possibly, the order
    // CodPedido of type TipoPedido: what a clerk may still give to it.
    bool SerieDisponivel(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                         const QString& TipoPedido, const QString& CodPedido);

    // The blocking reason, its user and the reservation texts are written
    // as NULL when empty; "no warranty" and "no blocking" dates as NULL.
    bool Inserir(const TContser& Contser);
    bool Atualizar(const TContser& Contser);
    // Row by row in list order; false at the first row that wrote nothing
    // (the rows before it stay written).
    bool InserirLista(const TColContser& Lista);
    bool AtualizarLista(const TColContser& Lista);

    // Marks the row of Contser's key as reserved by the document line; with
    // both texts blank, releases it (NULL, NULL, 0). A row that another
    // document holds is left as it is (false).
    bool ReservarSerie(const QString& TipoDocReserva, const QString& DoctoReserva, const TContser& Contser,
                       int IdItemReserva);
    // Releases the serials one document line holds.
    bool ExcluirReservasItem(const QString& TipoDocReserva, const QString& DoctoReserva, const QString& CodEmpresa,
                             const QString& CodProd, int IdItemReserva);
    // Releases every serial of the branch the document holds.
    bool ExcluirReservasDocumento(const QString& CodEmpresa, const QString& TipoDocReserva,
                                  const QString& DoctoReserva);

    // What the issuing form reads and writes of the serial numbers. The
    // serials as stored, trimmed, in the server's order: those the
    // document's movements of that type moved for the product's item (an
    // item without ID_ITEM as 0), those reserved by the document of that
    // type for the item, and those the movements of an imported order moved
    // for the product (any of its items when the serial names none).
    QStringList SeriesMovidasDoItem(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                    const QString& CodProd, int IdItem);
    QStringList SeriesReservadasDoItem(const QString& CodEmpresa, const QString& TipoDocReserva,
                                       const QString& DoctoReserva, const QString& CodProd, int IdItem);
    QStringList SeriesDoPedidoImportado(const QString& CodEmpresa, const QString& TipoMov, const QString& Documento,
                                        const QString& CodProd, int IdItem);
    // The serials the document of that type reserved lose their current
    // movement (ULTIMOMOV 0, MOVATUAL 'N').
    void LiberaReservasDoDocumento(const QString& CodEmpresa, const QString& TipoDocReserva,
                                   const QString& DoctoReserva);
    // The last movement number of the product's serial; 0 for none.
    int UltimoMovimentoDaSerie(const QString& CodEmpresa, const QString& NumSerie, const QString& CodProd);

    // --- the several-orders billing ----------------------------------------
    // The serial numbers of the product in each order (type and code) of
    // the branch, by one statement, by sequence and number.
    QStringList SeriesDosPedidos(const QString& CodEmpresa, const QList<QStringList>& Pedidos,
                                 const QString& CodProd);
    // The serial numbers of the product in one order.
    QStringList SeriesDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& CodProd);
    // The rows of a document's movement (kind, branch, document, agent);
    // failures pass unchanged.
    void ExcluirSeriesDocumento(const QString& TipoMov, const QString& CodEmpresa, const QString& Documento,
                                const QString& CodigoAgente);
    // Whether the serial of the branch left again (a row of kind "50" or
    // above) after its last row on Documento.
    bool SerieSaiuAposDocumento(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                                const QString& Documento);
    // How many serials of the product are in the branch's stock (current
    // entry rows) without a reservation.
    double ContaSeriesLivres(const QString& CodEmpresa, const QString& CodProd);
    // Whether the serial's current row in the branch is an entry (the serial
    // is in stock); the statement is prepared once for the DAO's life.
    bool SerieEmEstoque(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie);

    // The billing cancellation's look-ups of a document's serials: the
    // first serial the document moved of the product, and the document of
    // the serial's latest movement; none when there is none.
    std::optional<QString> PrimeiraSerieDoDocumento(const QString& CodProd, const QString& Documento,
                                                    const QString& CodEmpresa);
    std::optional<QString> DocumentoAtualDaSerie(const QString& CodProd, const QString& NumSerie,
                                                 const QString& CodEmpresa);

    // The serial numbers (trimmed) of the product, free of a block and in
    // the branch's current stock, reserved or moved by the document item
    // whose type, document and item make Chave.
    QStringList RetornaNumerosSerieItem(const QString& CodEmpresa, const QString& CodProd, const QString& Chave);

    // Deletes the row the caller's query over CONTSER stands on, found by
    // its key (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO,
    // CODIGOAGENTE; a null matches a null): the rows deleted. Failures pass
    // unchanged.
    int ExcluirLinhaAtual(TSQLQuery& Query);

    // The entry form's item save (invoicing/entryform/itementry).
    // The serial numbers (trimmed) of the product in the branch's stock,
    // unblocked, that no other document or item reserves (free, or reserved
    // by the invoice order Documento's item IdItem), by movement date.
    QStringList SeriesLivresParaItem(const QString& CodEmpresa, const QString& CodProd, const QString& Documento,
                                     int IdItem);
    // Reserves the serial's stock row (an entry, current) for the document's
    // item.
    void ReservaSerieDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie,
                            const QString& TipoDocReserva, const QString& DoctoReserva, int IdItem);
    // The serials the document's item reserves, released (NULL, NULL, 0).
    void LiberaReservasDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& TipoDocReserva,
                              const QString& DoctoReserva, int IdItem);
    // A serial that enters with an entry invoice's item (kind "06"); a
    // warranty date left invalid is stored as NULL.
    struct TSerieEntrada {
        QString NumSerie, CodProd, CodEmpresa, Documento, CodigoAgente;
        QDateTime Movimento, Garantia;
        double Valor = 0;
        int UltimoMov = 0;
        int IdItem = 0;
    };
    void InsereSerieEntrada(const TSerieEntrada& Serie);
    // The entry rows (kind "06") of the document's item.
    void ExcluiSeriesEntradaDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& Documento,
                                   int IdItem);
    // The current rows of kind TipoMov of the document's item.
    void ExcluiSeriesAtuaisDoItem(const QString& CodEmpresa, const QString& CodProd, const QString& Documento,
                                  const QString& TipoMov, int IdItem);

private:
    std::unique_ptr<TColContser> lista(const TCondicaoSQL& Consulta);
    bool escrever(const QString& Texto, const TContser& Contser);
    // Whether the query of the DAO's own brings a row.
    bool existe(const QString& Texto, const TCondicaoSQL& Valores);

public:
    // The invoice entry form's item rules (invoicing/entryform/items).
    // Whether a row matches every value given: branch, kind, invoice
    // number, supplier, order, product, serial number and item (only above
    // 0); a blank value is no condition, but with SemNotaFornecedor a blank
    // invoice number or supplier asks for the column to be blank or NULL.
    bool ExisteSerie(const QString& CodEmpresa, const QString& TipoMov, const QString& NumeroNF,
                     const QString& CodFornec, const QString& CodPedido, const QString& CodProd,
                     const QString& NumSerie, bool SemNotaFornecedor, int IdItem);
    // The serial numbers (as stored) and guarantee dates of the return rows
    // (kind "06") of the document's item, by movement date and number.
    QList<QPair<QString, QDateTime>> SeriesDevolvidasDoItem(const QString& CodEmpresa, const QString& CodProd,
                                                           const QString& Documento, int IdItem);
    // A document's item whose reservation or movement marks serials.
    struct TItemDocumentoSerie {
        QString Tipo;
        QString Documento;
        int IdItem = 0;
    };
    // The serial numbers (as stored) of the product in the branch, current
    // and unblocked, that one of the items reserves (TIPODOCRESERVA,
    // DOCTORESERVA, ID_ITEM_RESERVA) or moved (TIPOMOV, DOCUMENTO, ID_ITEM),
    // the documents compared trimmed; in the server's order.
    QStringList SeriesDosItens(const QString& CodEmpresa, const QString& CodProd,
                               const QList<TItemDocumentoSerie>& Itens);
    // Reserves the serial of the product for the document: its entry rows
    // (kind below "50") that are current. The statement is kept while the
    // DAO lives.
    void ReservaSerieEmEstoque(const QString& DoctoReserva, const QString& TipoDocReserva, const QString& CodEmpresa,
                               const QString& CodProd, const QString& NumSerie);

    // Removes the product's rows of one movement (kind and document) in the
    // branch.
    void ExcluiMovimentoDoProduto(const QString& CodEmpresa, const QString& CodProd, const QString& TipoMov,
                                  const QString& Documento);
    // Clears the reservation (document, kind and item) of the serial's
    // current entry row (kind below "50").
    void LiberaReservaEmEstoque(const QString& CodEmpresa, const QString& CodProd, const QString& NumSerie);
};
