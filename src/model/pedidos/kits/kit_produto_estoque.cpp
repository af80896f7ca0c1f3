#include "model/pedidos/kits/kit_produto_estoque.h"

#include "core/funcoes/excecao.h"
#include "model/produto/cadastro/produto.h"

namespace kits {

namespace {

FabricaProdutoComEstoque& fabrica()
{
    static FabricaProdutoComEstoque f;
    return f;
}

}  // namespace

void registrarProdutoComEstoque(FabricaProdutoComEstoque Fabrica)
{
    fabrica() = std::move(Fabrica);
}

std::unique_ptr<IProdutoComEstoque> novoProdutoComEstoque(TSQLConnection* Conexao)
{
    if (!fabrica())
        throw Exception(QStringLiteral(
            "Não há serviço registrado para ler os produtos dos componentes do kit com seu estoque."));
    return fabrica()(Conexao);
}

}  // namespace kits
