#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>
#include <memory>

class TCliente;
class TFiliais;
class TProduto;

// An item of a coupon closed at a point of sale: one VENDPDV row, keyed by
// branch, point of sale, coupon and item number. The counter program writes
// these rows; this system reads them. The product, customer and branch are
// objects (their codes are the columns); a read leaves Codprod and
// Totalizadoricms empty: the product's code is that of Produto.
class TVendpdv {
    Q_GADGET
    MOVANTA_COLUNA(QString, Pdv, {})
    MOVANTA_COLUNA(QString, Cupom, {})
    MOVANTA_COLUNA(QString, Item, {})
    MOVANTA_COLUNA_F(QString, CodprodColuna, {}, "coluna=CODPROD")
    MOVANTA_COLUNA(double, Quantidade, 0)
    MOVANTA_COLUNA(double, Vlrunit, 0)
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Codsaida, {})
    MOVANTA_COLUNA(double, Aliqicms, 0)
    MOVANTA_COLUNA(QString, Tipoaliqzero, {})
    MOVANTA_COLUNA(QString, Baixouest, {})
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Maquina, {})
    MOVANTA_COLUNA(double, Vlrdesc, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Cancelado, {})
    MOVANTA_COLUNA(QString, Flag, {})
    MOVANTA_COLUNA(QString, Numserie, {})
    MOVANTA_COLUNA(QString, Codaliqicms, {})
    MOVANTA_COLUNA(double, Baseicms, 0)
    MOVANTA_COLUNA(QString, Unidadesaida, {})
    MOVANTA_COLUNA(double, Totalitem, 0)
    MOVANTA_COLUNA(QString, Espelhodetalhecupom, {})
    MOVANTA_COLUNA(double, Vlracres, 0)
    MOVANTA_COLUNA(double, Valortotal, 0)
    MOVANTA_COLUNA(int, Id_item, 0)
    MOVANTA_COLUNA_F(QString, Totalizadoricms, {}, "fora")
    MOVANTA_COLUNA(double, TotalRateado, 0)
    MOVANTA_COLUNA(QString, Iat, {})
    MOVANTA_COLUNA(QString, Ippt, {})
    MOVANTA_COLUNA(int, Casasdecimaisqtde, 0)
    MOVANTA_COLUNA(int, Casasdecimaisvlr, 0)
    MOVANTA_COLUNA(double, Qtdecancelada, 0)
    MOVANTA_COLUNA(double, Vlrcancelado, 0)
    MOVANTA_COLUNA(double, Vlrcancelamentoacrescimo, 0)
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Coo, {})
    MOVANTA_COLUNA(double, Totalitemimpressora, 0)
    MOVANTA_COLUNA(double, Valoricms, 0)
    MOVANTA_COLUNA(QString, Codigooperador, {})
    MOVANTA_COLUNA_F(QString, Codprod, {}, "fora")
public:
    TVendpdv();
    ~TVendpdv();

    const std::shared_ptr<TProduto>& GetProduto() const { return produto_; }
    void SetProduto(std::shared_ptr<TProduto> Valor) { produto_ = std::move(Valor); }
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }

private:
    std::shared_ptr<TProduto> produto_;
    std::shared_ptr<TCliente> cliente_;
    std::shared_ptr<TFiliais> filial_;
};

// The items of a coupon; the list owns them.
class TColVendpdv : public TListaDe<TVendpdv> {
    Q_GADGET
public:
    TColVendpdv() : TListaDe<TVendpdv>(true) {}
    TVendpdv* Get(int Indice) const { return GetItem(Indice); }
    int Add(std::unique_ptr<TVendpdv> Item) { return Adicionar(Item.release()); }
};
