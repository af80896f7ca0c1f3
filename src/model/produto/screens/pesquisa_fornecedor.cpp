/*
 * Keeps one search function in a function-local static, created on first use; definir replaces it
 * and abrir calls it.
 */
#include "model/produto/screens/pesquisa_fornecedor.h"

namespace pesquisaFornecedor {

namespace {
Abridor& registrado()
{
    static Abridor abridor;
    return abridor;
}
}  // namespace

void definir(Abridor Funcao)
{
    registrado() = std::move(Funcao);
}

std::optional<TFornecedorEscolhido> abrir(bool PermiteMaximizar)
{
    if (!registrado())
        return std::nullopt;
    return registrado()(PermiteMaximizar);
}

}  // namespace pesquisaFornecedor
