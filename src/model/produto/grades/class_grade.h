#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QString>

namespace classproduto {

// One grade of a product as the light product lookup answers it: the code
// (always four characters, "0000" for a product without grades), its
// description, its barcode and the product's grade kind (PRODUTO.GRADE:
// 0 none, 1 common, 2 special, 3 composite). Not the GRADE row of the
// grade register, which has a class of its own.
class TClassGrade {
    Q_GADGET
    Q_PROPERTY(QString Codgrade READ GetCodgrade WRITE SetCodgrade)
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, CodBarra, {})
    MOVANTA_COLUNA(int, TipoGrade, 0)
public:
    QString GetCodgrade() const { return m_Codgrade; }
    // Zero-padded to four characters; a blank code leaves it empty.
    void SetCodgrade(const QString& Valor);

private:
    QString m_Codgrade;
};

// A product's grades in the order read; the list owns them.
class TColGrade : public TListaDe<TClassGrade> {
    Q_GADGET
public:
    TColGrade() : TListaDe<TClassGrade>(true) {}
    void Add(TClassGrade* Grade) { Adicionar(Grade); }
};

}  // namespace classproduto
