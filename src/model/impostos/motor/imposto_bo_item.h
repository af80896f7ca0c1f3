#pragma once

// What the tax steps read of an item the same way in several taxes: the
// sale's header, customer and product of the item, the fixed ST base value
// ("pauta fiscal") and whole codes in the code lists of the steps.

#include <QString>

#include <memory>

class TCliente;
class TItem;
class TPedidoc;
class TPerfilimposto;
class TProduto;

namespace impostoItem {

// A value rounded to cents by the engine's rounding routine.
double R2(double Valor);

// The header of the item's sale.
TPedidoc& Pedido(const TItem& Item);
// The customer of the item's sale; an empty customer when the order has
// none, so that its tests read empty values.
const TCliente& Cliente(const TItem& Item);
// True when the order has a customer.
bool TemCliente(const TItem& Item);
// The code of the order's branch: its branch object's, else the header's.
QString CodEmpresaPedido(const TItem& Item);

// True when the product has a detail row whose fixed value exceeds 0 by
// more than 0.001.
bool TemValorPauta(const TProduto* Produto);
// The digits of the unit text (CX12 gives 12) as an integer, 1 when it has
// none. Raises EConvertError when they do not fit an integer.
int Multiplicador(const QString& Unidade);
// Fixed value x quantity x unit multiplier, unrounded; the caller has made
// sure a fixed value applies.
double ValorPauta(const TItem& Item);

// The tax profile of the current item, as the engine holds it (its own
// copy or the calculation's); nullptr without one.
inline const TPerfilimposto* PerfilAtual(const TPerfilimposto* Perfil)
{
    return Perfil;
}
inline const TPerfilimposto* PerfilAtual(const std::unique_ptr<TPerfilimposto>& Perfil)
{
    return Perfil.get();
}

// True when Codigo, trimmed, is one of the comma-separated codes of Lista:
// whole codes only, so a shorter code never matches a part of a longer one.
// An empty code is never in a list.
bool CodigoNaLista(const QString& Codigo, const QString& Lista);

}  // namespace impostoItem
