/*
 * Gives the filter its own list of serials and lots from the start.
 */
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"

TSelecaoDoctoOrigemFiltro::TSelecaoDoctoOrigemFiltro()
    : seriesLotes_(std::make_unique<TColFiltroSerieLoteDoctoOrigem>())
{
}

TSelecaoDoctoOrigemFiltro::~TSelecaoDoctoOrigemFiltro() = default;
