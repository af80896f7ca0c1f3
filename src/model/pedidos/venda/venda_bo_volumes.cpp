/*
 * Sums the volumes of a sale over its items that are not cancelled, taking each quantity to the
 * product's exit unit and then, if the billing parameter is "S", dividing it by the product's
 * multiple.
 */
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/unidades.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

double TVendaBO::CalculaVolumes(const TVenda& Venda)
{
    if (!Venda.vItens)
        return 0;
    const auto paranf = TParametrosBO::getInstancia(conexao_)->RetornaParanf();
    const bool porMultiplo = paranf && paranf->GetVolumeMultiplo() == QLatin1String("S");
    TUnidadesDao unidades(conexao_);
    double volumes = 0;
    for (const auto& item : Venda.vItens->Itens()) {
        if (item->GetStatus() == pedidos::tsCancelado)
            continue;
        const TProduto* produto = item->GetProduto().get();
        double quantidade = item->GetQuantidade();
        // An item with a blank unit is taken to be in the exit unit already, and so is one whose
        // unit is not found below.
        if (produto && !item->GetUnidade().isEmpty() && item->GetUnidade() != produto->GetUnidadesaida()) {
            if (const auto unidade = unidades.RetornaUnidade(item->GetUnidade())) {
                if (unidade->GetMultdivide() == QLatin1String("D"))
                    quantidade = TFuncoes::Dividir(quantidade, unidade->GetFatorconversao());
                else
                    quantidade *= unidade->GetFatorconversao();
            }
        }
        // Runs after the unit conversion: 48 in a "D" unit of factor 12 becomes 4, and a multiple
        // of 2 makes it 2 volumes.
        if (porMultiplo && produto && produto->GetMultiplo() > 0)
            quantidade /= produto->GetMultiplo();
        volumes += quantidade;
    }
    return volumes;
}
