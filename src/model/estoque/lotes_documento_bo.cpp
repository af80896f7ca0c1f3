/*
 * Builds the filters with which a document's lot dialogs read lots, order items and reservations,
 * and hands each to a DAO or rule object made for that call on the borrowed connection. Values
 * travel as named parameters, never inside the SQL text. Nothing is cached, so a repeated call
 * asks again. Only the reservation lookup takes two steps, since it needs the order item's id
 * before it can find the movement.
 */
#include "model/estoque/lotes_documento_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/reservas/reserva_lote_bo.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto_dao.h"

TLotesDocumentoBO::TLotesDocumentoBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TLotesDocumentoBO::DescricaoProduto(const QString& CodProd)
{
    QString descricao;
    TProdutoDaoImpl(conexao_).RetornaDescricao(CodProd, descricao);
    return descricao;
}

// The clause carries its own WHERE, unlike the bare conditions given to RetornaLotePorFiltro. The
// kind is compared with quoted text, so '51' is left out while '49' stays in.
std::unique_ptr<TColLotes> TLotesDocumentoBO::Entradas(const QString& CodEmpresa, const QString& CodProd)
{
    return TLotesDaoImpl(conexao_).RetornarLista(
        TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND TIPOMOV < '50'"),
                     {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd}}));
}

// Blanks around the lot code are dropped here, whereas the other lookups compare the code as
// given. The filter sets no order, so it does not say which entry wins when a lot has several.
std::unique_ptr<TLotes> TLotesDocumentoBO::EntradaDoLote(const QString& CodEmpresa, const QString& CodProd,
                                                         const QString& CodLote)
{
    return TLotesDaoImpl(conexao_).RetornaLotePorFiltro(TCondicaoSQL(
        QStringLiteral("LOTES.CODEMPRESA = :CODEMPRESA AND LOTES.CODPROD = :CODPROD "
                       "AND LOTES.CODLOTE = :CODLOTE AND LOTES.TIPOMOV < '50'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODLOTE"), CodLote.trimmed()}}));
}

// Both dates must be equal to the stored ones, time part included where the column keeps it; a row
// with a NULL date never matches, as SQL equality with NULL is not true. The movement kind is not
// filtered.
std::unique_ptr<TLotes> TLotesDocumentoBO::Lote(const QString& CodEmpresa, const QString& CodProd,
                                                const QString& CodLote, const QDateTime& Fabricacao,
                                                const QDateTime& Validade)
{
    return TLotesDaoImpl(conexao_).RetornaLotePorFiltro(TCondicaoSQL(
        QStringLiteral("CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE "
                       "AND DT_FABRICACAO = :DTFAB AND DT_VALIDADE = :DTVAL"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODLOTE"), CodLote},
         {QStringLiteral("DTFAB"), Fabricacao},
         {QStringLiteral("DTVAL"), Validade}}));
}

// The order's type and code serve twice: first to find its item of the product, then as the kind
// and document of the lot movement. Only the item that RetornaItem gives back is counted, even if
// the order lists the product on several items.
double TLotesDocumentoBO::ReservadoPeloPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& CodProd,
                                              const QString& CodLote)
{
    const auto itemPedido = TPedidoiDaoImpl(conexao_).RetornaItem(TCondicaoSQL(
        QStringLiteral("CODPEDIDO = :CODPEDIDO AND TIPOPEDIDO = :TIPOPEDIDO AND CODPROD = :CODPROD "
                       "AND CODEMPRESA = :CODEMPRESA"),
        {{QStringLiteral("CODPEDIDO"), CodPedido},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
    // Without the item there is no id to look the movement up by, so nothing counts as reserved.
    if (!itemPedido)
        return 0;
    const auto mov = TLotemovbaixaDaoImpl(conexao_).RetornaMovimento(CodEmpresa, TipoPedido, CodPedido, CodProd,
                                                                     CodLote, itemPedido->GetId_Item());
    return mov ? mov->GetQuantreservada() : 0;
}

// No item id is in the filter, so reservations of the lot from all the order's items of the
// product can come back, where ReservadoPeloPedido looks at a single item.
std::unique_ptr<TColLotemovbaixa> TLotesDocumentoBO::ReservasDoPedido(const QString& CodEmpresa,
                                                                      const QString& TipoPedido,
                                                                      const QString& CodPedido,
                                                                      const QString& CodProd, const QString& CodLote)
{
    return TReservaLoteBO(conexao_).RetornaReservas(TCondicaoSQL(
        QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO "
                       "AND CODPROD = :CODPROD AND CODLOTE = :CODLOTE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOMOV"), TipoPedido},
         {QStringLiteral("DOCUMENTO"), CodPedido},
         {QStringLiteral("CODPROD"), CodProd},
         {QStringLiteral("CODLOTE"), CodLote}}));
}
