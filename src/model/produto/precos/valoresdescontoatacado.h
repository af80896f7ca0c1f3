#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>

// The wholesale discount granted on one item of a stored order ("51") or
// pre-sale ("55") (a VALORESDESCONTOATACADO row). The invoice entry builds a
// discount by percentage through the working values below: with the
// percentage flag set, the discount value is worked out at every read as
// percentage / 100 x unit sale price x the quantity that earns it, rounded
// to two places, and that is what an insert stores.
class TValoresdescontoatacado {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(int, Id_item, 0)
    MOVANTA_COLUNA(double, Quantidade, 0)
    Q_PROPERTY(double Vlrdesconto READ GetVlrdesconto WRITE SetVlrdesconto)
    MOVANTA_COLUNA_F(QDateTime, Datapedido, {}, "dia")

public:
    double GetVlrdesconto() const;
    void SetVlrdesconto(double Valor) { vlrdesconto_ = Valor; }

    // Working values of a discount by percentage; no columns.
    double QuantidadeDesconto = 0;
    double PercentualDesconto = 0;
    bool PorPercentual = false;
    double PrecoVendaUnitario = 0;

private:
    double vlrdesconto_ = 0;
};

// The discounts of an order in the order read; the list owns them.
class TColValoresdescontoatacado : public TListaDe<TValoresdescontoatacado> {
    Q_GADGET
public:
    TColValoresdescontoatacado() : TListaDe<TValoresdescontoatacado>(true) {}

    // The sum of the discount values, unrounded; 0 for an empty list.
    double TotalDesconto() const;
};
