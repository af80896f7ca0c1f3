#pragma once

#include "core/db/condicao_sql.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCustomConnection;
class TSQLQuery;

// The statements the product registers run on one of their tables, named
// by the caller (its own constants; values go in through the condition).
// Statements run on the connection given, in its transaction; failures
// pass unchanged.
class TConsultasCadastroTabela {
public:
    explicit TConsultasCadastroTabela(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The values (trimmed) of Colunas of every row of Tabela in the order
    // given.
    QList<QStringList> Chaves(const QString& Tabela, const QStringList& Colunas, const QString& Ordem);
    // The rows of Tabela that hold the condition (every row for none).
    int Contar(const QString& Tabela, const TCondicaoSQL& Onde);
    // Whether a row of Tabela holds the condition.
    bool Existe(const QString& Tabela, const TCondicaoSQL& Onde);
    // Opens Origem on the rows of Tabela that hold the condition.
    void AbreLinhas(TSQLQuery& Origem, const QString& Tabela, const TCondicaoSQL& Onde);

private:
    TCustomConnection* conexao_;
};
