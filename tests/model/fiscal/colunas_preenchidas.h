/*
 * Fills mapped models with test data that fits the real table. largurasDasColunas reads the column
 * widths from the Firebird system tables, and preencherColunas uses them to cut the texts it
 * writes, so the first must be asked about the table the model maps to.
 */
#pragma once

// A model with every writable column set to a value of its own, each text
// cut to the width of its column in the test database: round trips compare
// what comes back with it column by column.
#include "core/db/mapeamento.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QDateTime>
#include <QHash>
#include <QVariant>

// Tabela must be spelled as the catalogue stores it, which is upper case for names created without
// quotes.
inline QHash<QString, int> largurasDasColunas(TSQLConnection* Conexao, const QString& Tabela)
{
    QHash<QString, int> larguras;
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF "
                              "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                              "WHERE RF.RDB$RELATION_NAME = :TABELA");
    q.ParamByName(QStringLiteral("TABELA")).SetAsString(Tabela);
    q.Open();
    while (!q.Eof()) {
        // Columns that are not plain text, such as numbers, dates and blobs, have no character
        // length; 1000 then stands for no real limit.
        larguras.insert(q.Fields(0).AsString(), q.Fields(1).IsNull() ? 1000 : q.Fields(1).AsInteger());
        q.Next();
    }
    q.Close();
    return larguras;
}

template <class M>
void preencherColunas(M& Modelo, const QHash<QString, int>& Larguras, const QStringList& Exceto = {})
{
    int n = 0;
    for (const db::ColunaModelo& c : db::TMapeamento::De(M::staticMetaObject).Colunas()) {
        // Counted before the skips, so a value depends on the column's place and not on what is
        // left out. The third column gets a text starting with 3, the integer 3, the real 3.25 or
        // 4 January 2020. Logical columns all get true.
        ++n;
        if (c.somenteLeitura || Exceto.contains(c.nome, Qt::CaseInsensitive))
            continue;
        QVariant v;
        switch (c.tipo) {
        case db::TipoColunaModelo::Texto:
            // The number comes first so that it survives the cut: column 12 with a width of 2
            // still gives "12".
            v = QStringLiteral("%1%2").arg(n).arg(c.nomeMaiusculo).left(Larguras.value(c.nomeMaiusculo, 1000));
            break;
        case db::TipoColunaModelo::Inteiro:
        case db::TipoColunaModelo::Inteiro64:
            v = n;
            break;
        case db::TipoColunaModelo::Real:
            v = n + 0.25;
            break;
        case db::TipoColunaModelo::Logico:
            v = true;
            break;
        case db::TipoColunaModelo::DataHora:
        case db::TipoColunaModelo::Data:
            v = QDateTime(QDate(2020, 1, 1).addDays(n), QTime(0, 0));
            break;
        default:
            // Other column types keep whatever the model already holds.
            continue;
        }
        c.propriedade.writeOnGadget(&Modelo, v);
    }
}
