#include "invoicing/several_orders/pedidos_da_nota.h"

#include "core/funcoes/registro.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"

namespace nfvarped_entregas {

// The orders of an invoice as its links name them: the order's own
// branch, or the invoice's where the link has none.
class PedidosDaNotaFaturada : public entregas::IPedidosDaNota {
public:
    QList<TPedidoNota> PedidosDaNota(const QString& CodEmpresa, const QString& NumNf,
                                     TCustomConnection* Conexao) override
    {
        QList<TPedidoNota> pedidos;
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = "
                                  ":PCODEMPRESA AND NUMNF = :PNUMNF ORDER BY SERIE, TIPOPEDIDO, CODPEDIDO");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNf);
        for (q.Open(); !q.Eof(); q.Next()) {
            const QString empresa = q.FieldByName(QStringLiteral("CODEMPRESAPEDIDO")).AsString().trimmed();
            pedidos.append({empresa.isEmpty() ? CodEmpresa : empresa,
                            q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString(),
                            q.FieldByName(QStringLiteral("CODPEDIDO")).AsString()});
        }
        return pedidos;
    }
};

}  // namespace nfvarped_entregas

void registrarPedidosDaNota()
{
    static nfvarped_entregas::PedidosDaNotaFaturada pedidos;
    Registro<entregas::IPedidosDaNota>::registrar(&pedidos);
}
