#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

class TProduto;

// An item of a SAT coupon: one CFESATI row, keyed by the branch, the
// coupon's internal number, product, grade and item number. Produto is the
// product of CODPROD, looked up when the row is read (an empty product
// while the code is empty).
class TCfesati {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Numcupominterno, {})
    MOVANTA_COLUNA(QString, Codprod, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Item, {})
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Precounit, 0)
    MOVANTA_COLUNA(double, Descontovlr, 0)
    MOVANTA_COLUNA(double, Acrescimovlr, 0)
    MOVANTA_COLUNA(QString, Cfop, {})
    MOVANTA_COLUNA(QString, Csticms, {})
    MOVANTA_COLUNA(QString, Csosn, {})
    MOVANTA_COLUNA(double, Vlrbaseicms, 0)
    MOVANTA_COLUNA(double, Aliqicms, 0)
    MOVANTA_COLUNA(double, Vlricms, 0)
    MOVANTA_COLUNA(double, Vlrbaseiss, 0)
    MOVANTA_COLUNA(double, Aliqiss, 0)
    MOVANTA_COLUNA(double, Vlriss, 0)
    MOVANTA_COLUNA(QString, Cstpis, {})
    MOVANTA_COLUNA(double, Vlrbasepis, 0)
    MOVANTA_COLUNA(double, Aliqpis, 0)
    MOVANTA_COLUNA(double, Vlrpis, 0)
    MOVANTA_COLUNA(QString, Cstcofins, {})
    MOVANTA_COLUNA(double, Vlrbasecofins, 0)
    MOVANTA_COLUNA(double, Aliqcofins, 0)
    MOVANTA_COLUNA(double, Vlrcofins, 0)
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(double, Qtdeunidpadrao, 0)
    MOVANTA_COLUNA(double, Totalitem, 0)
    MOVANTA_COLUNA(QString, Codpedido, {})
    MOVANTA_COLUNA(QString, Tipopedido, {})
    MOVANTA_COLUNA(double, VlrAproxTribFederal, 0)
    MOVANTA_COLUNA(double, VlrAproxTribEstadual, 0)
    MOVANTA_COLUNA(double, VlrAproxTribMunicipal, 0)
    MOVANTA_COLUNA(int, IdSeqKit, 0)
public:
    TCfesati();
    ~TCfesati();

    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }

private:
    std::shared_ptr<TProduto> produto_;
};

// The items of a SAT coupon; the list owns them, the caller owns the list.
class TColCfesati : public TListaDe<TCfesati> {
    Q_GADGET
public:
    TColCfesati() : TListaDe<TCfesati>(true) {}
    TCfesati* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TCfesati> Item) { return Adicionar(Item.release()); }
};
