#include "finance/history/filtro_filial_historico.h"

#include "core/sessao/valores_login.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

QString filialFiltroHistorico(TParametrosBO& Parametros)
{
    // A fresh read: another station may have changed the option meanwhile.
    const std::unique_ptr<TParacad> paracad = Parametros.BuscaParacad();
    if (paracad && paracad->GetAbrircombofiliais() == QLatin1String("S"))
        return {};
    return ValoresLogin().FilialLogada;
}

QString filialFiltroHistorico()
{
    return filialFiltroHistorico(*TParametrosBO::getInstancia());
}
