#pragma once

// The rows a benchmarked step wrote, read back and written again by plain
// prepared inserts: the yardstick the step's writes are compared with.

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>

#include <cstdio>
#include <map>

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

// Every user table's rows, each as one text, counted: what a step changed is
// found by comparing two of these.
using FotoTabelas = std::map<QString, QHash<QString, int>>;

inline FotoTabelas fotografarTabelas(TSQLConnection& Cn)
{
    QStringList nomes;
    {
        TSQLQuery t(&Cn);
        t.SQL() << QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                                  "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL");
        for (t.Open(); !t.Eof(); t.Next())
            nomes << t.Fields(0).AsString();
    }
    FotoTabelas foto;
    for (const QString& n : nomes) {
        QHash<QString, int>& linhas = foto[n];
        for (const QVariantList& v : lerLinhas(Cn, n).valores) {
            QStringList textos;
            for (const QVariant& x : v)
                textos << (x.isNull() ? QStringLiteral("<null>") : x.toString());
            ++linhas[textos.join(QChar(0x1f))];
        }
    }
    return foto;
}

// The tables whose rows differ between two pictures, with the rows that
// appeared (written or rewritten) and those that went.
inline void imprimirTabelasMudadas(const FotoTabelas& Antes, const FotoTabelas& Depois)
{
    const auto faltam = [](const QHash<QString, int>& De, const QHash<QString, int>& Em) {
        int n = 0;
        for (auto it = De.cbegin(); it != De.cend(); ++it)
            n += std::max(0, it.value() - Em.value(it.key()));
        return n;
    };
    for (const auto& [tabela, depois] : Depois) {
        const auto a = Antes.find(tabela);
        const QHash<QString, int> vazia;
        const QHash<QString, int>& antes = a == Antes.end() ? vazia : a->second;
        const int novas = faltam(depois, antes);
        const int sumidas = faltam(antes, depois);
        if (novas > 0 || sumidas > 0)
            std::printf("  %-24s %5d linhas novas ou reescritas, %5d sumidas\n", qPrintable(tabela), novas, sumidas);
    }
}
