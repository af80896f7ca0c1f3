#pragma once

#include <QString>

// The two places where a statement takes text that is not a bound value:
// names of tables, columns, constraints and generators (which the server
// cannot take as parameters) and the literal of a column default in DDL.
namespace db {

// A plain Firebird identifier: a letter, then letters, digits, "_" or "$",
// at most 31 characters.
bool ehNomeSql(const QString& Nome);
// Nome as it goes into the statement; raises Exception "Nome inválido para o
// banco de dados: X" for anything but a plain identifier, so a name never
// carries SQL of its own.
QString nomeSql(const QString& Nome);
// Texto as an SQL string constant: in single quotes, quotes inside doubled.
QString literalSql(const QString& Texto);

}  // namespace db
