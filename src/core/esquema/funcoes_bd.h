#pragma once

#include "core/esquema/constraint_dao.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class TSQLConnection;

// One value read by TFuncoesBD::Consultar.
class TResult {
public:
    explicit TResult(QVariant Valor = {}) : valor_(std::move(Valor)) {}

    QVariant AsVariant() const { return valor_; }
    QString AsString() const { return valor_.isNull() ? QString() : valor_.toString(); }
    // True exactly for "S" and "1" (letter case included).
    bool AsBoolean() const
    {
        const QString t = AsString();
        return t == QLatin1String("S") || t == QLatin1String("1");
    }

private:
    QVariant valor_;
};

// Questions to the schema and to single rows that the maintenance code and
// a few business objects ask. Every value goes to the server as a bound
// parameter; table, column and generator names must be plain identifiers.
class TFuncoesBD {
public:
    TFuncoesBD() = delete;

    // The value of CampoRetorno in the first row of Tabela where each column
    // of Campos equals the value at the same position, bound by the type
    // letter there: "D" date, "F" floating point, "I" integer, "S" text (any
    // other letter leaves the value unset). No columns: the table's first
    // row. NULL when no row matches. Raises "Quantidade de parâmetros,
    // valores e tipos devem ser iguais." when the three lengths differ.
    static TResult Consultar(TSQLConnection* Conexao, const QString& Tabela, const QString& Tipos,
                             const QVariantList& Valores, const QStringList& Campos, const QString& CampoRetorno);
    // True when Consultar finds a value that is not NULL; raises "Deve ser
    // informado no mínimo um parâmetro." without columns.
    static bool Existe(TSQLConnection* Conexao, const QString& Tabela, const QString& Tipos,
                       const QVariantList& Valores, const QStringList& Campos, const QString& CampoRetorno);
    // The table's primary key; nullptr for a blank name or a table without one.
    static std::unique_ptr<TConstraint> RetornarConstraint(TSQLConnection* Conexao, const QString& Tabela,
                                                           TTipoConstraint Tipo);
    // INSERT and UPDATE texts of every column of the table, from the
    // catalogue; empty for a blank name or a table without columns. The
    // UPDATE is keyed by the primary key's columns when there is one.
    static void MontarSQLInsert(TSQLConnection* Conexao, const QString& Tabela, QString& SQL);
    static void MontarSQLUpdate(TSQLConnection* Conexao, const QString& Tabela, QString& SQL);
    // The generator's value, moved on by one unless SomenteLer; 0 without a
    // row. Raises "Informe o nome do Genarator." for an empty name.
    static int ValorGenerator(TSQLConnection* Conexao, const QString& Nome, bool SomenteLer);
    static bool ExisteCampo(TSQLConnection* Conexao, const QString& Tabela, const QString& Campo);
    static bool ExisteTabela(TSQLConnection* Conexao, const QString& Tabela);
};
