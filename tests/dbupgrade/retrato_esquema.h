#pragma once

// What a structure upgrade could change in a database, as text to compare
// before and after.

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QString>
#include <QStringList>

namespace retratoEsquema {

// Every row of each query, its columns joined by blanks, a line "--"
// after each query.
inline QString linhas(TSQLConnection* c, std::initializer_list<const char*> consultas)
{
    QStringList linhas;
    for (const char* sql : consultas) {
        TSQLQuery q(c);
        q.SQL() << QString::fromLatin1(sql);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            QStringList colunas;
            for (int i = 0; i < q.FieldCount(); ++i)
                colunas << q.Fields(i).AsString();
            linhas << colunas.join(QLatin1Char(' '));
        }
        linhas << QStringLiteral("--");
    }
    return linhas.join(QLatin1Char('\n'));
}

}  // namespace retratoEsquema

// Everything the pass could change: columns (domain, NULL flag, default,
// description), table descriptions and format versions, constraints and
// indexes with their columns.
inline QString retrato(TSQLConnection* c)
{
    return retratoEsquema::linhas(
        c, {
               "SELECT TRIM(RF.RDB$RELATION_NAME) || '.' || TRIM(RF.RDB$FIELD_NAME) || "
               "' ' || TRIM(RF.RDB$FIELD_SOURCE) "
               "|| ' ' || COALESCE(RF.RDB$NULL_FLAG, 0) || ' ' || "
               "COALESCE(CAST(RF.RDB$DEFAULT_SOURCE AS VARCHAR(300)), '') "
               "|| ' ' || COALESCE(CAST(RF.RDB$DESCRIPTION AS VARCHAR(2000)), '') "
               "FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME "
               "= RF.RDB$RELATION_NAME "
               "WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
               "SELECT TRIM(R.RDB$RELATION_NAME) || ' ' || "
               "COALESCE(CAST(R.RDB$DESCRIPTION AS VARCHAR(2000)), '') || ' ' "
               "|| (SELECT MAX(F.RDB$FORMAT) FROM RDB$FORMATS F WHERE F.RDB$RELATION_ID "
               "= R.RDB$RELATION_ID) "
               "FROM RDB$RELATIONS R WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY "
               "1",
               "SELECT TRIM(RDB$CONSTRAINT_NAME) || ' ' || TRIM(RDB$CONSTRAINT_TYPE) || "
               "' ' || TRIM(RDB$RELATION_NAME) "
               "|| ' ' || COALESCE(TRIM(RDB$INDEX_NAME), '') FROM "
               "RDB$RELATION_CONSTRAINTS ORDER BY 1",
               "SELECT TRIM(I.RDB$INDEX_NAME) || ' ' || TRIM(I.RDB$RELATION_NAME) || ' "
               "' || COALESCE(I.RDB$UNIQUE_FLAG, 0) "
               "|| ' ' || COALESCE(I.RDB$INDEX_INACTIVE, 0) || ' ' || "
               "S.RDB$FIELD_POSITION || ' ' || TRIM(S.RDB$FIELD_NAME) "
               "FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
               "I.RDB$INDEX_NAME "
               "WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
           });
}

// The objects of the SQL files: expression indexes, generators, exceptions,
// procedures and triggers (with their state and text).
inline QString retratoObjetos(TSQLConnection* c)
{
    return retratoEsquema::linhas(
        c, {
               "SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$RELATION_NAME), COALESCE(RDB$INDEX_TYPE, 0), "
               "RDB$EXPRESSION_SOURCE FROM RDB$INDICES "
               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$EXPRESSION_SOURCE IS NOT NULL ORDER BY 1",
               "SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$GENERATORS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
               "SELECT TRIM(RDB$EXCEPTION_NAME), RDB$MESSAGE FROM RDB$EXCEPTIONS ORDER BY 1",
               "SELECT TRIM(RDB$PROCEDURE_NAME), RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
               "SELECT TRIM(RDB$TRIGGER_NAME), COALESCE(TRIM(RDB$RELATION_NAME), ''), RDB$TRIGGER_TYPE, "
               "RDB$TRIGGER_SEQUENCE, COALESCE(RDB$TRIGGER_INACTIVE, 0), RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1",
           });
}

// The number of rows of every user table, one line "TABLE n" each.
inline QString contagens(TSQLConnection* c)
{
    QStringList tabelas;
    {
        TSQLQuery q(c);
        q.SQL() << QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                  "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1");
        q.Open();
        for (; !q.Eof(); q.Next())
            tabelas << q.Fields(0).AsString();
    }
    QStringList linhas;
    for (const QString& t : tabelas) {
        TSQLQuery q(c);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM %1").arg(t);
        q.Open();
        linhas << t + QLatin1Char(' ') + q.Fields(0).AsString();
    }
    return linhas.join(QLatin1Char('\n'));
}

// The lines of Depois that Antes lacks ("+ ") and those of Antes that
// Depois lacks ("- "): empty when the two are the same.
inline QString diferencas(const QString& Antes, const QString& Depois)
{
    const QStringList a = Antes.split(QLatin1Char('\n'));
    const QStringList d = Depois.split(QLatin1Char('\n'));
    QStringList r;
    for (const QString& l : d)
        if (!a.contains(l))
            r << QStringLiteral("+ ") + l;
    for (const QString& l : a)
        if (!d.contains(l))
            r << QStringLiteral("- ") + l;
    return r.join(QLatin1Char('\n'));
}
