/*
 * Passes the search for an order's service order on to TConsultasOrdemServico, adding no checks of
 * its own.
 */
#include "core/negocio/ordem_servico.h"

#include "core/negocio/consultas_ordem_servico.h"

QString PRetornaIdOS(TCustomConnection* Conexao, const QString& TipoPedido, const QString& CodPedido,
                     const QString& CodCliente, const QString& CodEmpresa)
{
    return TConsultasOrdemServico::IdOSDoPedido(Conexao, TipoPedido, CodPedido, CodCliente, CodEmpresa);
}
