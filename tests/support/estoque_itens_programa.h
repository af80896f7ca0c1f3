#pragma once

// While it lives, order items reach the stock and the tax engine as the
// program's do (the process's stock object, the tax rules); the item
// singletons an earlier test left (on its own, gone database) are freed
// before, and the ones it leaves when it goes.
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/venda/venda_bo.h"

#include <memory>

class EstoqueItensDoPrograma {
public:
    EstoqueItensDoPrograma()
    {
        liberarSingletons();
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });
        TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
    }
    ~EstoqueItensDoPrograma()
    {
        TItemBO::DefinirEstoque({});
        TItemBO::DefinirImpostos(nullptr);
        liberarSingletons();
    }
    EstoqueItensDoPrograma(const EstoqueItensDoPrograma&) = delete;
    EstoqueItensDoPrograma& operator=(const EstoqueItensDoPrograma&) = delete;

private:
    static void liberarSingletons()
    {
        TImpostoBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
    }
};
