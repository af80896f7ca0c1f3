/*
 * Reads, removes and replaces a product's row in TIPOSERVICOPRODUTO. The two setters delete before
 * they insert, so one row remains whatever was there, and nothing here commits.
 */
#include "model/produto/cadastro/tiposervicoproduto_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

QString TTiposervicoprodutoDao::TipoServico(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODTIPOSERVICO FROM TIPOSERVICOPRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    // The "-1" written by DefineSemTipo comes back as it is; only a product without a row gives an
    // empty text.
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODTIPOSERVICO")).AsString();
}

int TTiposervicoprodutoDao::ExcluirDoProduto(const QString& CodProd)
{
    TSQLQuery d(conexao_);
    d.SQL() << QStringLiteral("DELETE FROM TIPOSERVICOPRODUTO WHERE CODPROD = :COD");
    d.ParamByName(QStringLiteral("COD")).SetAsString(CodProd);
    d.ExecSQL();
    // Zero means the product had no service type, which is no error.
    return d.RowsAffected();
}

void TTiposervicoprodutoDao::DefineSemTipo(const QString& CodProd)
{
    // The old rows go first, or the product would end up with several types.
    TSQLQuery d(conexao_);
    d.SQL() << QStringLiteral("DELETE FROM TIPOSERVICOPRODUTO WHERE CODPROD = :COD");
    d.ParamByName(QStringLiteral("COD")).SetAsString(CodProd);
    d.ExecSQL();
    TSQLQuery i(conexao_);
    i.SQL() << QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES (:COD, '-1')");
    i.ParamByName(QStringLiteral("COD")).SetAsString(CodProd);
    i.ExecSQL();
}

void TTiposervicoprodutoDao::DefineTipo(const QString& CodProd, const QString& CodTipoServico)
{
    // If the insert fails after this delete, the caller must roll back to recover the previous
    // type.
    TSQLQuery d(conexao_);
    d.SQL() << QStringLiteral("DELETE FROM TIPOSERVICOPRODUTO WHERE CODPROD = :COD");
    d.ParamByName(QStringLiteral("COD")).SetAsString(CodProd);
    d.ExecSQL();
    TSQLQuery i(conexao_);
    i.SQL() << QStringLiteral("INSERT INTO TIPOSERVICOPRODUTO (CODPROD, CODTIPOSERVICO) VALUES (:COD, :TIPO)");
    i.ParamByName(QStringLiteral("COD")).SetAsString(CodProd);
    i.ParamByName(QStringLiteral("TIPO")).SetAsString(CodTipoServico);
    i.ExecSQL();
}
