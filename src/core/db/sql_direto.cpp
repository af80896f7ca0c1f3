/*
 * Runs small statements through TSQLQuery: the text is added, the values are set by parameter
 * name, the query is opened or executed, and the result is copied out before closing. Most
 * functions use a query of their own that lives for one call; the overloads taking a query work on
 * the caller's. Rows come back as hashes keyed by upper-case column names, which the row readers
 * rely on. The last function copies a row between databases.
 */
#include "core/db/sql_direto.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

#include <QSet>
#include <QStringList>

namespace db {

namespace {

void vincular(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores)
{
    // The text is appended, so lines already in the query stay in front of it.
    Query.SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        Query.ParamByName(nome).Value = valor;
}

// The current row, by its columns' names in capitals.
QVariantHash linhaAtual(TSQLQuery& Query)
{
    QVariantHash linha;
    for (int i = 0; i < Query.FieldCount(); ++i)
        linha.insert(Query.Fields(i).FieldName().toUpper(), Query.Fields(i).Value());
    return linha;
}

}  // namespace

QVariant PrimeiroValor(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    return PrimeiroValor(q);
}

QVariant PrimeiroValor(TSQLQuery& Query)
{
    Query.Open();
    // Emptiness is tested first, since without a row there is no first value to read.
    QVariant v = Query.IsEmpty() ? QVariant() : Query.Fields(0).AsVariant();
    Query.Close();
    return v;
}

bool ExisteLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}

int ExecutarSql(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    q.ExecSQL();
    return q.RowsAffected();
}

int ExecutarSql(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores)
{
    Query.Close();
    // Running the same Sql again leaves the text untouched and only sets new values. A list of
    // several lines counts as different, even if its joined text would be equal.
    if (Query.SQL().size() != 1 || Query.SQL().constFirst() != Sql)
        Query.SQL() = QStringList{Sql};
    // Only the names listed in Valores are assigned, so a caller that repeats the statement should
    // pass every parameter each time.
    for (const auto& [nome, valor] : Valores)
        Query.ParamByName(nome).Value = valor;
    Query.ExecSQL();
    return Query.RowsAffected();
}

QList<QVariant> ValoresColuna(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    q.Open();
    QList<QVariant> valores;
    for (q.First(); !q.Eof(); q.Next())
        valores << q.Fields(0).AsVariant();
    q.Close();
    return valores;
}

QList<QVariantHash> TodasLinhas(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    q.Open();
    QList<QVariantHash> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas << linhaAtual(q);
    q.Close();
    return linhas;
}

QVariantHash PrimeiraLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    q.Open();
    QVariantHash linha = q.IsEmpty() ? QVariantHash() : linhaAtual(q);
    q.Close();
    return linha;
}

void Abrir(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores)
{
    // The query is left open for the caller, who also closes it.
    vincular(Query, Sql, Valores);
    Query.Open();
}

QString TextoDaLinha(const QVariantHash& Linha, const QString& Coluna)
{
    // The key lookup is case-sensitive: rows hold "NOME", so asking for "Nome" finds nothing and
    // reads as empty. The numeric readers below follow the same rule.
    return comoTexto(Linha.value(Coluna));
}

double RealDaLinha(const QVariantHash& Linha, const QString& Coluna)
{
    return comoReal(Linha.value(Coluna));
}

int InteiroDaLinha(const QVariantHash& Linha, const QString& Coluna)
{
    return static_cast<int>(comoInteiro(Linha.value(Coluna)));
}

// Writes one row and doesn't move Origem, so a caller copying several rows advances it between
// calls.
void GravarLinhaEmOutroBanco(TSQLQuery& Origem, TSQLConnection* Destino, const QString& Tabela, const QString& Chave)
{
    const QSet<QString>& doDestino = Destino->ColunasDaTabela(Tabela);
    QStringList colunas;
    for (int i = 0; i < Origem.FieldCount(); ++i) {
        const QString nome = Origem.Fields(i).FieldName().toUpper();
        // With ID, NOME and OBS in the source and only ID and NOME in the destination, OBS is
        // dropped and the statement names ID and NOME.
        if (doDestino.contains(nome))
            colunas << nome;
    }
    QStringList valores;
    // Each parameter is named after its column, giving "(ID, NOME) VALUES (:ID, :NOME)", so the
    // loop below can use one name for both the source field and the parameter.
    for (const QString& c : colunas)
        valores << u':' + c;
    TSQLQuery grava(Destino);
    grava.SQL() << QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
                       .arg(Tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")), Chave);
    for (const QString& c : colunas) {
        const TField& campo = Origem.FieldByName(c);
        TParam& p = grava.ParamByName(c);
        if (campo.IsNull())
            p.Clear();
        else
            p.Value = campo.Value();
    }
    grava.ExecSQL();
}

}  // namespace db
