#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>
#include <memory>

// Products sold in variants (sizes, colours) carry a four-character grade
// code: the two-character subgrade of division 1 followed by that of
// division 2. The grade registers live in this namespace, apart from the
// product lookup's own grade list of the same name.
namespace grades {

// One GRADE row, keyed by CODGRADE. The product catalogue reads and writes
// it through the generic DAO, which binds these properties to the columns
// by name. A new grade has empty texts, no version date and identifier 0.
class TGrade {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codgrade, {})
    MOVANTA_COLUNA(QString, Descricao, {})
    MOVANTA_COLUNA(QString, Codgrupo, {})
    MOVANTA_COLUNA(QString, Codsubgrupo, {})
    MOVANTA_COLUNA(QString, Descgradecompleta, {})
    MOVANTA_COLUNA(QDateTime, Version, {})
    MOVANTA_COLUNA(QString, Cod_grade_java, {})
    MOVANTA_COLUNA(int, Idgradeecom, 0)
};

// Grades in the order they were added; the list owns them.
class TColGrade : public TListaDe<TGrade> {
    Q_GADGET
public:
    TColGrade() : TListaDe<TGrade>(true) {}
    void Add(std::unique_ptr<TGrade> Grade) { Adicionar(Grade.release()); }
};

}  // namespace grades
