#include "invoicing/several_orders/billing/pedidosagrupados_dao.h"

#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

TPedidosagrupadosDao::TPedidosagrupadosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

TPedidosagrupadosDao::~TPedidosagrupadosDao() = default;

void TPedidosagrupadosDao::Insere(const QString& CodEmpresa, const QString& CodPedidoGerado,
                                  const QString& TipoPedido, const QString& CodPedido,
                                  const QString& CodEmpresaPedido)
{
    consultaFatura::executaPreparada(
        insere_, conexao_,
        QStringLiteral("Insert Into PedidosAgrupados (CodEmpresa, TipoPedidoGerado, CodPedidoGerado, "
                       "TipoPedido, CodPedido, CodEmpresaPedido) Values (:PCODEMPRESA, '51', "
                       ":PCODPEDIDOGERADO, :PTIPOPEDIDO, :PCODPEDIDO, :PCODEMPRESAPEDIDO)"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPEDIDOGERADO"), CodPedidoGerado},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido}, {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PCODEMPRESAPEDIDO"), CodEmpresaPedido}});
}
