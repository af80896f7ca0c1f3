#pragma once

#include <QString>
#include <QStringList>

// The benefit-code settings a state gets when its first branch is saved.
namespace codigoBeneficioFilial {

// The ICMS situation codes a state's default settings cover.
QStringList CodigosPadrao();

// When the state (trimmed; nothing for an empty one) has no benefit-code
// setting yet, saves one per default code, kind CST, not enabled, in one
// transaction of the benefit-code controller. Existing settings are left
// alone. Raises the controller's failures.
void PConfiguraCodigoBeneficio(const QString& Estado);

}  // namespace codigoBeneficioFilial
