/*
 * Fills the code columns of an order header from its linked objects, then inserts the header as a
 * PEDIDOC row.
 */
#include "model/pedidos/pedidoc_dao.h"

#include "model/pedidos/cliente.h"
#include "model/pedidos/tipovenda.h"
#include "model/pedidos/vendedor.h"
#include "params/cdoperc.h"
#include "refdata/filiais.h"

TPedidocDaoImpl::TPedidocDaoImpl(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PEDIDOC"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("TIPOPEDIDO"), QStringLiteral("CODPEDIDO")})
{
}

void TPedidocDaoImpl::CopiaCodigos(TPedidoc* Pedidoc)
{
    if (!Pedidoc)
        return;
    TPedidoc& p = *Pedidoc;
    if (p.GetCliente())
        p.SetCodcliente(p.GetCliente()->GetCodcliente());
    if (p.GetCliente2())
        p.SetCodcliente2(p.GetCliente2()->GetCodcliente());
    if (p.GetVendedor())
        p.SetCodvendedor(p.GetVendedor()->GetCodvendedor());
    if (p.GetVendedor2())
        p.SetCodvendedor2(p.GetVendedor2()->GetCodvendedor());
    if (p.GetTipovenda())
        p.SetCodtvenda(p.GetTipovenda()->GetCodtvenda());
    // Codempresa is part of the key: a linked Filial with code "02" replaces a column value of
    // "01" and so decides the key the row is inserted under.
    if (p.GetFilial())
        p.SetCodempresa(p.GetFilial()->GetCodempresa());
    if (p.GetFilialOrc())
        p.SetCodempresaorc(p.GetFilialOrc()->GetCodempresa());
    if (p.GetFilialImportado())
        p.SetCodEmpresaImportado(p.GetFilialImportado()->GetCodempresa());
    if (p.GetCdoperc())
        p.SetCodoper(p.GetCdoperc()->GetCodoper());
}

bool TPedidocDaoImpl::InserePedido(TPedidoc& Pedidoc)
{
    // Must come before the insert, or the row would miss codes set only through linked objects.
    // The method returns only true, so a failed insert can show only as an exception.
    CopiaCodigos(&Pedidoc);
    InserirModelo(&Pedidoc);
    return true;
}
