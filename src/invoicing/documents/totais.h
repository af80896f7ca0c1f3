#pragma once

class TPedidoc;
class TPedidoi;

// The total of one order as an invoice of it counts it: its items at
// (price - discount + surcharge) x quantity, cut or rounded to cents,
// with insurance, other expenses, the freight its kind lets in and, as
// asked, the items' IPI added and the header discount taken off. Holds
// the order it was given, not owned.
class TTotais {
public:
    void Inicializa(const TPedidoc* Pedido, bool Trunca, bool SubtraiDesconto, bool SomaIPI);

    // 0 for no item.
    double TotalItem(const TPedidoi* Item) const;
    // 0 without an order or its item list.
    double TotalItens() const;
    // The items' IPI rate of their apportioned total, each rounded to cents.
    double TotalIPI() const;
    double TotalPedido() const;

private:
    const TPedidoc* Pedido_ = nullptr;
    bool Trunca_ = false;
    bool SubtraiDesconto_ = false;
    bool SomaIPI_ = false;
};
