#pragma once

#include "core/db/sql_query.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TSQLConnection;

// Binding the values of a statement's parameters by their kinds.
namespace consultaFatura {

using Parametros = QList<QPair<QString, QVariant>>;

void vincula(TSQLQuery& Query, const Parametros& Valores);

}  // namespace consultaFatura
