/*
 * Fetches the CST and CFOP link register from the registry and raises when nothing is registered,
 * sparing callers a null check.
 */
#include "core/negocio/vinculos_cst_cfop.h"

#include "core/funcoes/excecao.h"

namespace vinculosCSTCFOP {

IVinculosCSTCFOP& atual()
{
    IVinculosCSTCFOP* registrado = Registro<IVinculosCSTCFOP>::atual();
    if (!registrado)
        throw Exception(QStringLiteral("O cadastro de vínculos entre CST e CFOP não está disponível."));
    return *registrado;
}

}  // namespace vinculosCSTCFOP
