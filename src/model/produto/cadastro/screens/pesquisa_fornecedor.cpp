/*
 * Hands the supplier search to the opener currently held in the registry, or returns an empty
 * optional when none is held.
 */
#include "model/produto/cadastro/screens/pesquisa_fornecedor.h"

namespace pesquisaFornecedor {

namespace {
const Registro<Abridor>::Valor& registrado()
{
    return Registro<Abridor>::atual();
}
}  // namespace

std::optional<TFornecedorEscolhido> abrir(bool PermiteMaximizar)
{
    if (!registrado())
        return std::nullopt;
    return registrado()(PermiteMaximizar);
}

}  // namespace pesquisaFornecedor
