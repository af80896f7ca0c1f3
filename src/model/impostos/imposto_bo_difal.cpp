/*
 * Answers the DIFAL operations by throwing an Exception that names the one called, so no rate,
 * base or flag comes back from them; the cache clearing returns normally.
 */
#include "model/impostos/imposto_bo.h"

#include "model/impostos/imposto_bo_pendente.h"

void TImpostoBO::CalcularDIFAL(TItem&)
{
    ImpostoNaoDisponivel("CalcularDIFAL");
}

bool TImpostoBO::VerificaIsencaoDIFAL(TItem&)
{
    ImpostoNaoDisponivel("VerificaIsencaoDIFAL");
}

bool TImpostoBO::DevidoDIFALCST60(TItem&)
{
    ImpostoNaoDisponivel("DevidoDIFALCST60");
}

void TImpostoBO::CarregarAliquotasDIFAL(TItem&)
{
    ImpostoNaoDisponivel("CarregarAliquotasDIFAL");
}

double TImpostoBO::CalcularBaseDIFAL(TItem&, bool, bool)
{
    ImpostoNaoDisponivel("CalcularBaseDIFAL");
}

// The throw precedes any write, so the QString& argument keeps the caller's value.
void TImpostoBO::RetornaEstadoNFeCliente(const QString&, QString&)
{
    ImpostoNaoDisponivel("RetornaEstadoNFeCliente");
}
double PercentualPartilhaDIFAL(const QDate&)
{
    ImpostoNaoDisponivel("PercentualPartilhaDIFAL");
}

void TImpostoBO::LimparCachesDifal()
{
}
