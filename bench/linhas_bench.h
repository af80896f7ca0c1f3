#pragma once

// The rows a benchmarked step wrote, read back and written again by plain
// prepared inserts: the yardstick the step's writes are compared with.

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

// Every row of one table, as its columns and their values.
struct Linhas {
    QString tabela;
    QStringList colunas;
    QList<QVariantList> valores;
};

inline Linhas lerLinhas(TSQLConnection& Cn, const QString& Tabela)
{
    Linhas l{Tabela, {}, {}};
    TSQLQuery q(&Cn);
    q.SQL() << QStringLiteral("SELECT * FROM ") + Tabela;
    q.Open();
    for (int i = 0; i < q.FieldCount(); ++i)
        l.colunas << q.Fields(i).FieldName();
    for (; !q.Eof(); q.Next()) {
        QVariantList v;
        for (int i = 0; i < q.FieldCount(); ++i)
            v << q.Fields(i).Value();
        l.valores << v;
    }
    return l;
}

// The rows inserted again through one prepared statement, the columns bound
// one by one; with Chave (the key's columns), rows that exist already are
// written over.
inline void inserirLinhas(TSQLConnection& Cn, const Linhas& L, const QString& Chave = {})
{
    QStringList marcas;
    for (const QString& c : L.colunas)
        marcas << QLatin1Char(':') + c;
    TSQLQuery q(&Cn);
    q.SQL() << QStringLiteral("%1 INTO %2 (%3) VALUES (%4)%5")
                   .arg(Chave.isEmpty() ? QStringLiteral("INSERT") : QStringLiteral("UPDATE OR INSERT"), L.tabela,
                        L.colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')),
                        Chave.isEmpty() ? QString() : QStringLiteral(" MATCHING (%1)").arg(Chave));
    for (const QVariantList& v : L.valores) {
        for (int i = 0; i < L.colunas.size(); ++i)
            q.ParamByName(L.colunas[i]).Value = v[i];
        q.ExecSQL();
    }
}
