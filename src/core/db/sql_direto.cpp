#include "core/db/sql_direto.h"

#include "core/db/sql_query.h"

namespace db {

namespace {

void vincular(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores)
{
    Query.SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        Query.ParamByName(nome).Value = valor;
}

}  // namespace

QVariant PrimeiroValor(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    TSQLQuery q(Conexao);
    vincular(q, Sql, Valores);
    q.Open();
    QVariant v = q.IsEmpty() ? QVariant() : q.Fields(0).AsVariant();
    q.Close();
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
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantHash linha;
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
        linhas << linha;
    }
    q.Close();
    return linhas;
}

QVariantHash PrimeiraLinha(TCustomConnection* Conexao, const QString& Sql, const ValoresSql& Valores)
{
    const QList<QVariantHash> linhas = TodasLinhas(Conexao, Sql, Valores);
    return linhas.isEmpty() ? QVariantHash() : linhas.first();
}

void Abrir(TSQLQuery& Query, const QString& Sql, const ValoresSql& Valores)
{
    vincular(Query, Sql, Valores);
    Query.Open();
}

}  // namespace db
