#pragma once

// What the two billed-DAV documents (items kept in memory, items written as
// entered) do alike: the audit rows of the document, the reservations of an
// item by where its stock lives (the components of a derived product, the
// product it takes its stock from, or its own), the scaled commission of
// its order row, and the header fields an existing billed DAV takes from
// the cashier who saves it again.

#include <QString>
#include <memory>

class TEstoqueBO;
class TItem;
class TPedidoi;
class TProduto;
class TSQLConnection;
class TVenda;
class TVendaBO;

namespace davFaturado {

// A service (TIPOPROD "S") never takes stock.
bool EhServico(const TItem& Item);
// The product the item's product takes its stock from (CODPRODBAIXA), or
// nullptr when it has none.
std::shared_ptr<TProduto> ProdutoBaixa(TSQLConnection* Conexao, const TItem& Item);
// Whether the item's product is the base of a derived-product list.
bool EhProdutoBase(const TItem& Item);

// Where an item's stock lives, for its reservations.
class TReservasItem {
public:
    TReservasItem(TSQLConnection* Conexao, TEstoqueBO& Estoque) : conexao_(Conexao), estoque_(Estoque) {}

    // A new item: the components of a derived product (when Componentes),
    // else the product it takes its stock from, else its own (lot flag 0).
    void Reservar(TItem& Item, bool Grade, bool Componentes = true);
    // A changed item, again (lot flag 1).
    void ReservarNovamente(TItem& Item, bool Grade);
    // Releases both parts of the item's reservation.
    void Excluir(TItem& Item);

private:
    TSQLConnection* conexao_;
    TEstoqueBO& estoque_;
};

// The deductions of the derived products of every item not cancelled.
void BaixasDaVenda(TVenda& Venda);

// With the scaled commission by discount granted and an operation that
// pays commission, the row's COMISSAOPERC becomes the item's scaled
// commission.
void AplicarComissaoEscalonada(const TVenda& Venda, TItem& Item, TPedidoi& Pedidoi);
// A billed DAV saved again takes the logged user and the shift of that
// user's cash opened on the movement date in the header's branch.
void AssumirUsuarioETurno(TVenda& Venda);
// The credits the payments use, as the header's DESCCREDITO.
void AplicarCreditos(TVenda& Venda);
// The reservation header follows a customer changed on the header.
void AtualizarClienteDaReserva(TVendaBO& VendaBO, TVenda& Venda);

}  // namespace davFaturado

namespace davLotes {

// How a lot item's rows are prepared before its reservation: only what it
// plans (reserved 0), the plan reserved for the order, or a changed item
// whose rows reserve what they planned when they reserved nothing yet.
enum class TPreparo { SoPrevisto, Reservado, Alterado };

// A new list of the item's lot rows prepared that way becomes the item's
// stock variation when it is not empty; false (nothing changed) when the
// item has no lot rows.
bool Preparar(TItem& Item, TPreparo Preparo, const QString& Codpedido);

}  // namespace davLotes
