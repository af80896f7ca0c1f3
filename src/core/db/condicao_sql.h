#pragma once

#include <QList>
#include <QPair>
#include <QString>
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
