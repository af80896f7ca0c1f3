#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class TSQLQuery;

// The integration journal's reads on the caller's query (its statement
// replaced): the changed record of any table.
class TConsultasIntegracao {
public:
    // Every column of Tabela's row of that key, opened: each key column
    // equal to its value, integers bound as such and anything else as text.
    // Table and column names are this program's own.
    static void AbreLinha(TSQLQuery& Query, const QString& Tabela, const QList<QPair<QString, QVariant>>& Chave);
};
