/*
 * Picks the date of an item's stock movement from the session, the sale's header and two
 * parameters, later choices overriding earlier ones.
 */
#include "model/estoque/movimento/data_movimento_estoque.h"

#include "access/sessao/sessao.h"
#include "core/datas/datas.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

namespace estoque {

QDateTime DataMovimentoItem(const TVenda* Venda)
{
    const QDateTime sessao = TSessao::getInstancia()->RetornaDataMovimento();
    QDateTime dia = sessao;
    if (Venda && Venda->vCabecalho) {
        const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
        if (paratlm && paratlm->GetDtmvgeraldtpedido() == QLatin1String("S"))
            dia = Venda->vCabecalho->GetDatapedido();
        if (paratlm && paratlm->GetDtmvgeraldtentrega() == QLatin1String("S"))
            dia = Venda->vCabecalho->GetDataentrega();
    }
    // Tested after both choices, so an empty delivery date that has replaced a good order date
    // yields the session's date, not the order's.
    if (!dia.isValid() || datas::ehDataZero(dia))
        return sessao;
    return dia;
}

}  // namespace estoque
