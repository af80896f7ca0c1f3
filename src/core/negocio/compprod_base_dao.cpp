/*
 * Reads and updates the per-company product rows of CompProd, and creates the ones a company
 * lacks. Stock and digest are addressed by product, grade and company together, whereas the
 * creation step looks at product and company only. Each method builds its own query on the shared
 * connection, so no call depends on an earlier one.
 */
#include "core/negocio/compprod_base_dao.h"

#include "core/conexao/query_bde_dbexpress.h"
#include "core/db/sql_query.h"

double TCompprodBaseDao::Estoque(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa)
{
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral("select CompProd.Estoque from CompProd Where CompProd.CodProd = :PCodProd "
                              "And CompProd.CodGrade = :PCodGrade And CompProd.CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCodGrade")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    // A missing row gives 0, so the caller cannot tell it from a row whose stock is zero.
    const double estoque = q.Eof() ? 0.0 : q.FieldByName(QStringLiteral("Estoque")).AsFloat();
    q.Close();
    return estoque;
}

// Only an existing row is updated; when the three codes match none, nothing is written and the
// caller is not told.
void TCompprodBaseDao::GravaEspelho(const QString& CodProd, const QString& CodGrade, const QString& CodEmpresa,
                                      const QString& Digest)
{
    TQueryBdeDbExpress q(conexao_);
    q.SQL() << QStringLiteral("update compprod set compprod.espelhoestoque = :PEspelhoEstoque "
                              "where compprod.codprod = :PCodProd And compprod.codgrade = :PCodGrade "
                              "And compprod.codempresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PEspelhoEstoque")).SetAsString(Digest);
    q.ParamByName(QStringLiteral("PCodProd")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("PCodGrade")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.ExecSQL();
}

void TCompprodBaseDao::CriaComplementosFilial(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    // A product with a row of any grade for the company is skipped: one that has only grade '0001'
    // gets no '0000' row. The cast gives the parameter a type, as a select list has no column to
    // infer it from.
    q.SQL() << QStringLiteral(
        "Insert Into CompProd (CodProd, CodEmpresa, CodGrade) "
        "Select Produto.CodProd, Cast(:CODEMPRESA As Varchar(2)), '0000' From Produto "
        "where Produto.CodProd not in (Select CompProd.CodProd from CompProd where CompProd.CodEmpresa = :CODEMPRESA) "
        "Order By Produto.CodProd");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ExecSQL();
}
