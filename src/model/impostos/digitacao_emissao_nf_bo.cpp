/*
 * Computes the totals by handing CalcularIncidencias a function that returns each item's
 * Participacao.
 */
#include "model/impostos/digitacao_emissao_nf_bo.h"

void TDigitacaoEmissaoNfBO::CalcularTotais()
{
    CalcularIncidencias(Incidencias, [](const documentoImpostos::TItemDocumento& Item) { return Item.Participacao(); });
}
