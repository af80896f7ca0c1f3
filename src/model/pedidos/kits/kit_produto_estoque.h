#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>
#include <memory>

class TProduto;
class TSQLConnection;

// Where the products of kit components come from when a kit's components
// are read one kit at a time: the product of a code with its stock object
// for a branch attached. The item business object answers it
// (RetornaProdutoComEstoque); the kit DAOs take one when they are made, or
// ask the factory registered below for one on their connection.
class IProdutoComEstoque {
public:
    virtual ~IProdutoComEstoque() = default;

    // The product of that code, nullptr when there is none, with its stock
    // object for the branch. The five option flags are those of the product
    // lookup, the first two exchanged.
    virtual std::unique_ptr<TProduto> RetornaProdutoComEstoque(const QString& Codigo, const QString& Codempresa,
                                                               bool SomenteCodigo, bool CarregaDetalhe,
                                                               bool Resumido, bool SemBuscaPorCodigo,
                                                               bool SemProdutoGenerico) = 0;
};

namespace kits {

// Makes the source of products with stock for a connection: the factory
// the kit DAOs use when none was handed to them.
struct FabricaProdutoComEstoque : FuncaoRegistrada<std::unique_ptr<IProdutoComEstoque>(TSQLConnection*)> {};
// A new source on that connection from the registered factory. Raises
// "Não há serviço registrado para ler os produtos dos componentes do kit com
// seu estoque." when none is registered.
std::unique_ptr<IProdutoComEstoque> novoProdutoComEstoque(TSQLConnection* Conexao);

}  // namespace kits
