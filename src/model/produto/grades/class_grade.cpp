/*
 * Pads a grade code on assignment, so "7" is kept as "0007".
 */
#include "model/produto/grades/class_grade.h"

#include "core/texto/preenchimento.h"

namespace classproduto {

void TClassGrade::SetCodgrade(const QString& Valor)
{
    m_Codgrade = Valor.trimmed().isEmpty() ? QString() : FStrZero(Valor, 4);
}

}  // namespace classproduto
