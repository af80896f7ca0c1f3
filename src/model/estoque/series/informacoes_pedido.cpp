/*
 * Keeps the documents of a group in the order added and answers three nested questions about them:
 * which branches, which order types within a branch, and which codes within both. Adding does not
 * look for duplicates; the queries drop them by a linear scan. A group without a matching entry
 * gives an empty list.
 */
#include "model/estoque/series/informacoes_pedido.h"

void TColecaoInformacoesPedido::Adiciona(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido)
{
    pedidos_.append({CodEmpresa, TipoPedido, CodPedido});
}

QStringList TColecaoInformacoesPedido::Empresas() const
{
    QStringList r;
    for (const TInformacoesPedido& p : pedidos_)
        if (!r.contains(p.CodEmpresa))
            r << p.CodEmpresa;
    return r;
}

QStringList TColecaoInformacoesPedido::TiposPedido(const QString& CodEmpresa) const
{
    QStringList r;
    for (const TInformacoesPedido& p : pedidos_)
        if (p.CodEmpresa == CodEmpresa && !r.contains(p.TipoPedido))
            r << p.TipoPedido;
    return r;
}

QStringList TColecaoInformacoesPedido::Pedidos(const QString& CodEmpresa, const QString& TipoPedido) const
{
    QStringList r;
    for (const TInformacoesPedido& p : pedidos_)
        if (p.CodEmpresa == CodEmpresa && p.TipoPedido == TipoPedido && !r.contains(p.CodPedido))
            r << p.CodPedido;
    return r;
}
