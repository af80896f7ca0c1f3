#include "invoicing/several_orders/billing/pedidosagrupados_dao.h"

#include "core/db/sql_query.h"

TPedidosagrupadosDao::TPedidosagrupadosDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

TPedidosagrupadosDao::~TPedidosagrupadosDao() = default;

void TPedidosagrupadosDao::Insere(const QString& CodEmpresa, const QString& CodPedidoGerado,
                                  const QString& TipoPedido, const QString& CodPedido,
                                  const QString& CodEmpresaPedido)
{
    if (!insere_) {
        insere_ = std::make_unique<TSQLQuery>(conexao_);
        insere_->SQL() << QStringLiteral("Insert Into PedidosAgrupados (CodEmpresa, TipoPedidoGerado, CodPedidoGerado, "
                                         "TipoPedido, CodPedido, CodEmpresaPedido) Values (:PCODEMPRESA, '51', "
                                         ":PCODPEDIDOGERADO, :PTIPOPEDIDO, :PCODPEDIDO, :PCODEMPRESAPEDIDO)");
    }
    TSQLQuery& q = *insere_;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPEDIDOGERADO")).SetAsString(CodPedidoGerado);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PCODEMPRESAPEDIDO")).SetAsString(CodEmpresaPedido);
    q.ExecSQL();
}
