/*
 * Hands out product sources made by whichever factory is registered at the time of the call, so
 * registration must happen before the first kit read needs one.
 */
#include "model/pedidos/kits/kit_produto_estoque.h"

#include "core/funcoes/excecao.h"
#include "model/produto/cadastro/produto.h"

namespace kits {

std::unique_ptr<IProdutoComEstoque> novoProdutoComEstoque(TSQLConnection* Conexao)
{
    const auto& fabrica = Registro<FabricaProdutoComEstoque>::atual();
    if (!fabrica)
        throw Exception(QStringLiteral(
            "Não há serviço registrado para ler os produtos dos componentes do kit com seu estoque."));
    return fabrica(Conexao);
}

}  // namespace kits
