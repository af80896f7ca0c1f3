#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

// One ECOM_PRODUTO_FILHO row: a store product or SKU of a product, as the
// online store's integration reads it. CODPROD_ECOM is the product code,
// followed by the colour's grid code when a grid stands for the colour;
// COD_SKU the product code followed by the size's grid code, empty when no
// grid stands for the size. A new record has empty texts and zeros.
class TRegistroEcom_produto_filho {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codprod_kxe, {})
    MOVANTA_COLUNA(QString, Codprod_ecom, {})
    MOVANTA_COLUNA(QString, Cod_sku, {})
    MOVANTA_COLUNA(QString, Descricao_sku, {})
    MOVANTA_COLUNA(QString, Descricao_cor, {})
    // Available stock of the SKU (0 on a colour row) and of the store
    // product (0 on a SKU row).
    MOVANTA_COLUNA(int, Estoque_sku, 0)
    MOVANTA_COLUNA(int, Estoque_prod, 0)
    // 1 active.
    MOVANTA_COLUNA(int, Skuativa, 0)
    // "N" on every row this program writes; the integration sets it.
    MOVANTA_COLUNA(QString, Sincronizado, {})
    MOVANTA_COLUNA(int, Contadorsincronizacao, 0)
    MOVANTA_COLUNA(int, Ordem, 0)

public:
    // The row's grid code: characters 7 to 10 of the SKU code, or of the
    // store product code when the row has no SKU code.
    QString CodigoGrade() const;
};

// Child records in the order added; the list owns them, and the list
// belongs to whoever asked for it.
class TColEcom_produto_filho : public TListaDe<TRegistroEcom_produto_filho> {
    Q_GADGET
public:
    TColEcom_produto_filho() : TListaDe<TRegistroEcom_produto_filho>(true) {}

    TRegistroEcom_produto_filho* Item(int Indice) const { return GetItem(Indice); }
    // Takes the record into the list; its index.
    int Adiciona(TRegistroEcom_produto_filho* Registro) { return Adicionar(Registro); }
};
