#pragma once

#include <QString>
#include <QStringList>

// The database aliases of the installation: what the older screens knew as
// the "MOVANTA" alias of their database engine now lives in "AliasBDE.ini" in
// the program folder, one section per alias, its entries in order:
//
//   [MOVANTA]
//   SERVER NAME=servidor:/dados/MOVANTA.FDB
//   USER NAME=SYSDBA
//
// Alias names are compared without case.
namespace aliasBDE {

QString arquivo();
bool existe(const QString& alias);
// The alias's entries ("NAME=value"), in file order. Raises when the alias is
// not configured.
QStringList parametros(const QString& alias);
// The value of one entry ("SERVER NAME"); empty when missing.
QString valor(const QString& alias, const QString& nome);
// The database the alias names: its "SERVER NAME", wherever the entry stands
// in the section. Raises when the alias is not configured or names no
// database.
QString caminhoDoBanco(const QString& alias);

}  // namespace aliasBDE
