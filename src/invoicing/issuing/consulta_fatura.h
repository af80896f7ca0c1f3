#pragma once

#include "core/db/sql_query.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TSQLConnection;

// Small statements of the issuing form's checks and numbering on the
// form's attachment, every value bound as a parameter.
namespace consultaFatura {

using Parametros = QList<QPair<QString, QVariant>>;

void vincula(TSQLQuery& Query, const Parametros& Valores);
// The first column of the first row; null when no row came back.
QVariant primeiroValor(TSQLConnection* Conexao, const QString& Sql, const Parametros& Valores = {});
// Runs a statement that returns no cursor; the rows it changed.
int executa(TSQLConnection* Conexao, const QString& Sql, const Parametros& Valores = {});

}  // namespace consultaFatura
