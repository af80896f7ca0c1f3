#pragma once

#include "core/conexao/conexao.h"
#include "core/db/sql_query.h"
#include "dbupgrade/utils_atualiza_bd.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"

#include <QByteArray>
#include <QPair>
#include <QStringList>
#include <memory>

// A data dictionary document holding the given <Tabela> elements, written
// the way the program's own file is (byte order mark, CR LF).
inline QByteArray dicionarioDe(const QString& tabelas)
{
    return (QStringLiteral("\xFEFF<?xml version=\"1.0\"?>\r\n<DicionarioDeDados "
                           "Version=\"1.0\"><Tabelas>") +
            tabelas + QStringLiteral("</Tabelas></DicionarioDeDados>\r\n"))
        .toUtf8();
}

// An upgrader's toolkit on the business layer's shared connection of a fresh
// test database (as the upgrade screen hands it over), recording every
// progress line and error row.
class UtilsAtualizaBDTeste : public TesteComBanco, protected ConsultasNaConexao {
protected:
    void SetUp() override { criar(false); }
    void TearDown() override
    {
        // No operation leaves a transaction open behind it.
        EXPECT_FALSE(conexao && conexao->InTransaction());
        utils.reset();
    }

    void criar(bool ignoraChaveEstrangeira)
    {
        utils.reset();
        conexao = TConexao::getInstancia()->GetConexao();
        utils = std::make_unique<TUtilsAtualizaBD>(
            conexao, [this](const QString& m, int n) { progresso << QStringLiteral("%1:%2").arg(n).arg(m); },
            [this](const QString& t, const QString& d) { erros << qMakePair(t, d); }, ignoraChaveEstrangeira);
    }

    // Statements run on the shared connection (committed on their own).
    TCustomConnection* conexaoDasConsultas() override { return conexao; }

    bool existeTabela(const QString& tabela)
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'").arg(tabela))
                   .toInt()
               > 0;
    }

    void dominio(const QString& nome, const QString& definicao)
    {
        if (valor(QStringLiteral("SELECT COUNT(*) FROM RDB$FIELDS WHERE RDB$FIELD_NAME = '%1'").arg(nome)).toInt() == 0)
            sql(QStringLiteral("CREATE DOMAIN %1 AS %2").arg(nome, definicao));
    }

    // The catalogue state of a table: its format version (raised by every
    // change of the table's structure), fields with domain, NOT NULL,
    // default and description, keys, indexes and triggers.
    QString estado(const QString& tabela)
    {
        QStringList partes;
        partes << valor(QStringLiteral("SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = '%1'")
                            .arg(tabela))
                      .toString();
        partes << coluna(QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) || '|' || TRIM(RDB$FIELD_SOURCE) || '|' || "
                                        "COALESCE(RDB$NULL_FLAG, 0) || '|' || COALESCE(RDB$DEFAULT_SOURCE, '') || '|' "
                                        "|| COALESCE(RDB$DESCRIPTION, '') FROM RDB$RELATION_FIELDS WHERE "
                                        "RDB$RELATION_NAME = '%1' ORDER BY RDB$FIELD_NAME")
                             .arg(tabela));
        partes << coluna(QStringLiteral("SELECT TRIM(I.RDB$INDEX_NAME) || '|' || TRIM(S.RDB$FIELD_NAME) || '|' || "
                                        "COALESCE(I.RDB$UNIQUE_FLAG, 0) || '|' || COALESCE(I.RDB$INDEX_TYPE, 0) || '|' "
                                        "|| COALESCE(I.RDB$INDEX_INACTIVE, 0) FROM RDB$INDICES I JOIN "
                                        "RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE "
                                        "I.RDB$RELATION_NAME = '%1' ORDER BY I.RDB$INDEX_NAME, S.RDB$FIELD_POSITION")
                             .arg(tabela));
        partes << coluna(QStringLiteral("SELECT TRIM(RDB$CONSTRAINT_NAME) || '|' || TRIM(RDB$CONSTRAINT_TYPE) FROM "
                                        "RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = '%1' ORDER BY 1")
                             .arg(tabela));
        partes << coluna(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) || '|' || RDB$TRIGGER_TYPE || '|' || "
                                        "COALESCE(RDB$TRIGGER_INACTIVE, 0) || '|' || RDB$TRIGGER_SOURCE FROM "
                                        "RDB$TRIGGERS WHERE RDB$RELATION_NAME = '%1' AND RDB$SYSTEM_FLAG = 0 ORDER BY 1")
                             .arg(tabela));
        return partes.join(QLatin1Char('\n'));
    }

    TSQLConnection* conexao = nullptr;
    std::unique_ptr<TUtilsAtualizaBD> utils;
    QStringList progresso;
    QList<QPair<QString, QString>> erros;
};
