#include "invoicing/several_orders/pedidos_da_nota.h"

#include "core/funcoes/registro.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"

namespace nfvarped_entregas {

// The orders of an invoice as its links name them: the order's own
// branch, or the invoice's where the link has none.
class PedidosDaNotaFaturada : public entregas::IPedidosDaNota {
public:
    QList<TPedidoNota> PedidosDaNota(const QString& CodEmpresa, const QString& NumNf,
                                     TCustomConnection* Conexao) override
    {
        QList<TPedidoNota> pedidos;
        for (const TNfepediDao::TPedidoLigado& p : TNfepediDao(Conexao).PedidosDoNumero(CodEmpresa, NumNf)) {
            const QString empresa = p.CodEmpresaPedido.trimmed();
            pedidos.append({empresa.isEmpty() ? CodEmpresa : empresa, p.TipoPedido, p.CodPedido});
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
