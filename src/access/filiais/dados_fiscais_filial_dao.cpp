/*
 * Reads the look-ups behind a branch's fiscal settings, one query per method, all on the
 * connection held in conexao_. Single-row methods test for a missing row before reading a field,
 * and list methods copy the rows into plain structs, so results stay valid after the query is
 * gone.
 */
#include "access/filiais/dados_fiscais_filial_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"

QString TDadosFiscaisFilialDao::CodMunicipio(const QString& CodCidade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODMUNICIPIO FROM CIDADES WHERE CODCIDADE = :PCODCIDADE");
    q.ParamByName(QStringLiteral("PCODCIDADE")).SetAsString(CodCidade);
    q.Open();
    // A city that is missing and a city whose code is blank both come back as empty text.
    return q.Eof() ? QString() : q.Fields(0).AsString().trimmed();
}

std::optional<QString> TDadosFiscaisFilialDao::DescricaoConta(int ContaRedu)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Descricao From ContaCt Where ContaRedu = :ContaRedu");
    q.ParamByName(QStringLiteral("ContaRedu")).SetAsInteger(ContaRedu);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    // An account with a blank description still returns a value, so callers can tell it from a
    // missing account.
    return q.Fields(0).AsString().trimmed();
}

QList<TDadosFiscaisFilialDao::TProcesso> TDadosFiscaisFilialDao::Processos(const QString& NumReg)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT ID, NUM_REG, NUM_PROC FROM PROCESSOREFERENCIADO");
    // The filter and its parameter depend on the same test: NumReg may be bound only when the
    // WHERE clause naming it was added. The text must be complete before ParamByName is called.
    if (!NumReg.isEmpty())
        q.SQL() << QStringLiteral(" WHERE PROCESSOREFERENCIADO.NUM_REG = :NumReg");
    q.SQL() << QStringLiteral(" ORDER BY ID");
    if (!NumReg.isEmpty())
        q.ParamByName(QStringLiteral("NumReg")).SetAsString(NumReg);
    QList<TProcesso> processos;
    q.Open();
    // The braces fill TProcesso in the order its fields are declared, which must match the
    // SELECT's ID, NUM_REG, NUM_PROC.
    for (; !q.Eof(); q.Next())
        processos << TProcesso{q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed(), q.Fields(2).AsString().trimmed()};
    q.Close();
    return processos;
}

QList<TDadosFiscaisFilialDao::TCaracteristica> TDadosFiscaisFilialDao::CaracteristicasTributarias()
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COD_TRIBUTARIO, DESCRICAO FROM CADASTROTRIBUTARIO ORDER BY COD_TRIBUTARIO");
    QList<TCaracteristica> lista;
    q.Open();
    for (; !q.Eof(); q.Next())
        lista << TCaracteristica{q.Fields(0).AsInteger(), q.Fields(1).AsString().trimmed()};
    q.Close();
    return lista;
}

std::optional<QString> TDadosFiscaisFilialDao::NumeroProcesso(const QString& Identificacao)
{
    TSQLQuery q(conexao_);
    // Casting ID to text lets an identification that is not a number simply match nothing. The
    // comparison is textual, so "7" finds ID 7 but "007" does not.
    q.SQL() << QStringLiteral("SELECT NUM_PROC FROM PROCESSOREFERENCIADO WHERE CAST(ID AS VARCHAR(20)) = :ID");
    q.ParamByName(QStringLiteral("ID")).SetAsString(Identificacao);
    q.Open();
    std::optional<QString> numero;
    if (!q.IsEmpty())
        numero = q.Fields(0).AsString();
    q.Close();
    return numero;
}
