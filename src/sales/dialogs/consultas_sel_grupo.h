#pragma once

#include <QList>
#include <QPair>
#include <QString>

class TSQLConnection;

// The reads of the choice of product groups: the groups and the subgroups
// of a group, both by code. Reads only, on the connection given.
namespace consultasSelGrupo {

QList<QPair<QString, QString>> Grupos(TSQLConnection* Conexao);
QList<QPair<QString, QString>> SubGrupos(TSQLConnection* Conexao, const QString& CodGrupo);

}  // namespace consultasSelGrupo
