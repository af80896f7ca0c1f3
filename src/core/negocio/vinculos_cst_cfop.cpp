#include "core/negocio/vinculos_cst_cfop.h"

#include "core/funcoes/excecao.h"

namespace vinculosCSTCFOP {

namespace {
IVinculosCSTCFOP* registrado = nullptr;
}

void registrar(IVinculosCSTCFOP* Vinculos)
{
    registrado = Vinculos;
}

IVinculosCSTCFOP& atual()
{
    if (!registrado)
        throw Exception(QStringLiteral("O cadastro de vínculos entre CST e CFOP não está disponível."));
    return *registrado;
}

}  // namespace vinculosCSTCFOP
