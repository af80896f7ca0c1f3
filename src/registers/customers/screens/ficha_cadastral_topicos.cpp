/*
 * Builds the storage and the checks of the customer registration sheet over one shared view, state
 * and connection, after loading the parameters into the state.
 */
#include "registers/customers/screens/ficha_cadastral_topicos.h"

#include "registers/customers/armazenamento_ficha_cadastral.h"
#include "registers/customers/checagens_ficha_cadastral.h"

TTopicosFichaCadastral criarTopicosFichaCadastral(IVisaoFichaCadastral& Visao, TEstadoFichaCadastral& Estado,
                                                  TCustomConnection* Conexao)
{
    // The parameters the checks test are read when the screen is created.
    TChecagensFichaCadastral::CarregarParametros(Estado);
    TTopicosFichaCadastral t;
    auto armazenamento = std::make_unique<TArmazenamentoFichaCadastral>(Visao, Estado, Conexao);
    t.Checagens = std::make_unique<TChecagensFichaCadastral>(Visao, Estado, Conexao, *armazenamento);
    // Only ownership moves here; the object stays at the address already given to the checks.
    t.Armazenamento = std::move(armazenamento);
    return t;
}
