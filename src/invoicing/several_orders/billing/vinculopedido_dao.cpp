#include "invoicing/several_orders/billing/vinculopedido_dao.h"

#include "core/db/sql_query.h"

TVinculopedidoDao::TVinculopedidoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

TVinculopedidoDao::~TVinculopedidoDao() = default;

void TVinculopedidoDao::Insere(const QString& CodEmpresa, const QString& CodPedidoVP,
                               const QString& CodEmpresaPedido, const QString& TipoPedido, const QString& CodPedido)
{
    if (!insere_) {
        insere_ = std::make_unique<TSQLQuery>(conexao_);
        insere_->SQL() << QStringLiteral("INSERT INTO VINCULOPEDIDO (CODEMPRESA, CODPEDIDOVP, CODEMPRESAPEDIDO, TIPOPEDIDO, "
                                         "CODPEDIDO) VALUES (:PCODEMPRESA, :PCODPEDIDOGERADO, :PCODEMPRESAPEDIDO, "
                                         ":PTIPOPEDIDO, :PCODPEDIDO)");
    }
    TSQLQuery& q = *insere_;
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPEDIDOGERADO")).SetAsString(CodPedidoVP);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PCODEMPRESAPEDIDO")).SetAsString(CodEmpresaPedido);
    q.ExecSQL();
}
