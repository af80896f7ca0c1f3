#include "invoicing/issuing/estoque_fatura.h"

// --- added by Execucao ---

#include "core/db/sql_connection.h"
#include "invoicing/issuing/motor_fatura.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"

bool TEstoqueFatura::FGravaEstoqueFatura()
{
    TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return true;
    TEstoqueBO* estoque = TEstoqueBO::getInstancia(m_.Conexao());
    for (const std::shared_ptr<TItem>& item : venda->vItens->Itens())
        estoque->BaixarEstoqueItem(*item);
    return true;
}
