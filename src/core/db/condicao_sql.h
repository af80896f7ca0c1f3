#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// A condition a caller hands to a lookup or a DAO: SQL text with named
// parameters (":CODEMPRESA") and the values of those parameters. Values
// never go into the text; table and column names in the text come only from
// the program's own constants.
struct TCondicaoSQL {
    QString Texto;
    QList<QPair<QString, QVariant>> Parametros;

    TCondicaoSQL() = default;
    TCondicaoSQL(QString texto, QList<QPair<QString, QVariant>> parametros = {})
        : Texto(std::move(texto)), Parametros(std::move(parametros)) {}
};

// Base followed, on a line of its own, by the condition: as it stands when
// its text begins with the word WHERE, else with WHERE put in front (also
// when the word only appears further on, in a subquery or a column name
// such as NOWHERE). Base alone for an empty condition.
QString ComCondicao(QString Base, const TCondicaoSQL& Onde);

// The parenthesised list of an IN test over Valores: one named parameter
// per value (Prefixo0, Prefixo1, ...), appended to Destino's parameters.
// An empty list gives "(NULL)", which matches no row.
QString ListaEmParametros(const QString& Prefixo, const QStringList& Valores, TCondicaoSQL& Destino);
