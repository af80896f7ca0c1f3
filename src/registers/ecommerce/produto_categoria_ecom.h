#pragma once

#include "core/db/coluna_modelo.h"

#include <QList>
#include <QString>

// One category of the store's tree (CATEGORIASECOM): its code and
// description.
struct TCategoriaEcom {
    QString Codigo;
    QString Descricao;
};

// One store category of a product (a CATEGORIASPRODUTOECOM row).
class TProdutoCategoriaEcom {
    Q_GADGET
    MOVANTA_COLUNA(QString, CodCategoria, {})
    MOVANTA_COLUNA(QString, CodProd, {})
};

// The store categories of a product, in the order they were added.
class TProdutoCategoriasList {
public:
    void Adiciona(const TProdutoCategoriaEcom& Categoria) { itens_.append(Categoria); }
    // The list's own row models, as the DAO's reads add them (it takes the
    // object).
    void Adicionar(TProdutoCategoriaEcom* Categoria);
    const TProdutoCategoriaEcom& Item(qsizetype Indice) const { return itens_.at(Indice); }
    qsizetype Count() const { return itens_.size(); }

private:
    QList<TProdutoCategoriaEcom> itens_;
};
