#pragma once

#include "core/db/condicao_sql.h"
#include "invoicing/entryform/engine/chaves_dig_em_nf.h"

#include <QString>
#include <QVariantHash>

// The conditions on which the entry form positions its data sets on one
// document: the order header and items, the invoice of an order, its items,
// the kit write-offs. Each is a condition with named parameters; what the
// clerk typed only ever goes in as a value. Conditions are joined by "AND "
// in the fixed order below; the cancelled filters are always there.
namespace digEmNf {

// The branch code of the form's queries: two digits, zero-padded.
QString CodEmpresaConsulta(const QString& CodEmpresa);

// PEDIDOC by branch, order type and order number, voided orders left out.
TCondicaoSQL CondicaoPedidoC(const QString& CodEmpresa, const QString& TipoPedido, const CodPedido& Pedido);

// PEDIDOI (joined with PRODUTO) narrowed by each argument that is given,
// in the order branch, order type, order, client, product, grade, item id
// (only above 0), grouped product; cancelled items left out.
struct FiltroPedidoI {
    QString CodEmpresa;
    QString TipoPedido;
    CodPedido Pedido;
    CodCliente Cliente;
    CodProd Produto;
    CodGrade Grade;
    IdItem Item;
    CodProd ProdutoAgrupado;
};
TCondicaoSQL CondicaoPedidoI(const FiltroPedidoI& Filtro);

// NFSAIDC by branch, invoice number and series.
TCondicaoSQL CondicaoNfSaidC(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
// The invoice issued for an order: NFSAIDC by branch, order type and order,
// cancelled invoices left out.
TCondicaoSQL CondicaoNfSaidCMP(const QString& CodEmpresa, const QString& TipoPedido, const CodPedido& Pedido);
// NFSAIDI narrowed by each argument given: branch, invoice number, series,
// product.
TCondicaoSQL CondicaoNfSaidI(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                             const CodProd& Produto);
// The components written off with a kit item: BAIXANF by branch, order
// type, order and kit.
TCondicaoSQL CondicaoBaixaNf(const QString& CodEmpresa, const QString& TipoPedido, const CodPedido& Pedido,
                             const CodProd& Kit);

}  // namespace digEmNf
