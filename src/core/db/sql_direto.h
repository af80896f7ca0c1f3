#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TCustomConnection;
class TSQLQuery;

// The small statements every room runs: one value, whether a row exists,
// one statement with its values, one column as a list. Each takes the
// connection the caller works on, so a statement of a run goes into the
// run's transaction (or one of its own that commits, outside a run). Values
// go in as named parameters; a value left invalid (QVariant()) binds NULL.
// Database errors reach the caller with their codes.
namespace db {

using ValoresSql = QList<QPair<QString, QVariant>>;

// The first column of the first row; an invalid QVariant when there is no
// row, a null one of the column's type when that value is NULL.
QVariant PrimeiroValor(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Whether the query gives at least one row.
bool ExisteLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Runs a statement that returns no rows; the rows it changed.
int ExecutarSql(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// The first column of every row, in the query's order.
QList<QVariant> ValoresColuna(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Every row as column -> value, by the columns' upper-case names (a later
// column of the same name wins), in the query's order.
QList<QVariantHash> TodasLinhas(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// The first of those rows; empty when the query gives none.
QVariantHash PrimeiraLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores = {});
// Adds the statement to Query's text, sets its values the same way and
// opens it, for a caller that reads the rows from Query itself.
void Abrir(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores = {});

}  // namespace db
