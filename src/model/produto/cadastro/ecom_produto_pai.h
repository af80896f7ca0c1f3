#pragma once

#include "core/db/coluna_modelo.h"
#include "core/texto/comum.h"

#include <QString>

// One ECOM_PRODUTO_PAI row: how a product is published to the online
// store's integration (its store description, prices, weight, the store's
// supplier, family, brand and group, and which part of its grids stands
// for the colour and which for the size). A new record has empty texts and
// zeros.
class TRegistroEcom_produto_pai {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod_kxe, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    // The subgrid division (1 or 2) of a composite grid that is the colour,
    // and the one that is the size.
    MOVANTA_COLUNA(int, Tipo_div_gradecomposta_cor, 0)
    MOVANTA_COLUNA(int, Tipo_div_gradecomposta_sku, 0)
    // What a common grid stands for: -1 no grid, 0 the colour, 1 the size
    // (1 as well for composite grids).
    MOVANTA_COLUNA(int, Equivalencia_gradecomum, 0)
    MOVANTA_COLUNA(int, Prazo_remaneja_prod_loja, 0)
    // The store takes whole prices: every write and every read of these
    // two goes through TComum::Arredonda.
    Q_PROPERTY(double Preco READ GetPreco WRITE SetPreco)
    Q_PROPERTY(double Preco_promocional READ GetPreco_promocional WRITE SetPreco_promocional)
    MOVANTA_COLUNA(int, Peso, 0)
    MOVANTA_COLUNA(QString, Cod_fornec_ecom, {})
    MOVANTA_COLUNA(QString, Cod_familia_ecom, {})
    MOVANTA_COLUNA(QString, Cod_marca_ecom, {})
    MOVANTA_COLUNA(QString, Cod_grupo_ecom, {})
    // 0 inactive, 1 active.
    MOVANTA_COLUNA(int, Ativo, 0)

public:
    double GetPreco() const { return TComum::Arredonda(preco_); }
    void SetPreco(const double& Valor) { preco_ = TComum::Arredonda(Valor); }
    double GetPreco_promocional() const { return TComum::Arredonda(precoPromocional_); }
    void SetPreco_promocional(const double& Valor) { precoPromocional_ = TComum::Arredonda(Valor); }

private:
    double preco_ = 0;
    double precoPromocional_ = 0;
};
