#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/estoque/series/contser.h"

#include <QString>
#include <QStringList>
#include <memory>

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

private:
    std::unique_ptr<TColContser> lista(const TCondicaoSQL& Consulta);
    bool escrever(const QString& Texto, const TContser& Contser);
    // Whether the query of the DAO's own brings a row.
    bool existe(const QString& Texto, const TCondicaoSQL& Valores);
};
