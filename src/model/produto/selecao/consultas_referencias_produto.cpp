/*
 * Answers three questions about product references and bar codes with SQL on the connection held
 * in conexao_: how many products of a branch carry a reference, which active ones match it, and
 * whether another product already uses a code. Each method builds its own query, binds the values
 * as parameters and keeps nothing between calls.
 */
#include "model/produto/selecao/consultas_referencias_produto.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// The condition on CompProd.CodEmpresa drops products without a row for that branch, in spite of
// the left join. The match is exact and inactive products count too, unlike in Listar.
int TConsultasReferenciasProduto::Contar(const QString& Codempresa, const QString& Referencia)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select Count(*) As Contador From Produto "
                              "Left Join CompProd On (CompProd.CodProd = Produto.CodProd) "
                              "Where Produto.Referencia = Cast(:Preferencia As Varchar(60)) "
                              "And CompProd.CodEmpresa = :PCodEmpresa");
    q.ParamByName(QStringLiteral("Preferencia")).SetAsString(Referencia);
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(Codempresa);
    q.Open();
    const int n = q.Fields(0).AsInteger();
    q.Close();
    return n;
}

// Referencia is a Like pattern: "AB%" finds AB1 and AB2, while "AB" finds only AB. LocalDaFilial
// takes the location from CompProd instead of Produto, which also changes the grouping. The Group
// By numbers are column positions, leaving out 12, the stock sum, so they must follow any change
// to the select list.
QList<TLinhaReferencia> TConsultasReferenciasProduto::Listar(const QString& Codempresa, const QString& Referencia,
                                                             bool LocalDaFilial)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
                   "Select Produto.Referencia, Fornece.CampoLivre1 As Forne_CampoLivre1, Produto.Descricao, "
                   "Produto.UnidadeSaida, Produto.Preco, CompProd.PrecoCusto As PrecoCusto, "
                   "Coalesce(CompProd.PrecoMedio, 0.00) As PrecoMedio, Produto.CampoLivre1 As Prod_CampoLivre1, "
                   "CadFabr.Descricao As Desc_CodFabric, Produto.RefFabricante, Produto.CodProd, "
                   "Sum(CompProd.Estoque) As Estoque, %1.CodLocal, Produto.Grade From Produto "
                   "Left Join Fornece On (Fornece.CodFornec = Produto.PrincipalFornec) "
                   "Left Join CompProd On (CompProd.CodProd = Produto.CodProd) "
                   "Left Join GruProd On (GruProd.CodGrupo = Produto.CodGrupo) "
                   "Left Join CadFabr On (CadFabr.CodFabric = Produto.CodFabric) "
                   "Where CompProd.CodEmpresa = :pCodempresa And Produto.Ativo = 'S' "
                   "And Produto.Referencia Like Cast(:pReferencia As Varchar(60)) "
                   "Group By 1,2,3,4,5,6,7,8,9,10,11,13,14 Order By Produto.CodProd")
                   .arg(LocalDaFilial ? QStringLiteral("CompProd") : QStringLiteral("Produto"));
    q.ParamByName(QStringLiteral("pCodempresa")).SetAsString(Codempresa);
    q.ParamByName(QStringLiteral("pReferencia")).SetAsString(Referencia);
    q.Open();
    QList<TLinhaReferencia> linhas;
    for (; !q.Eof(); q.Next()) {
        // Cost and average price are not copied, yet they split the groups: two CompProd rows of
        // one product with stocks 3 and 4 give one line of 7 when all grouped columns agree, and
        // two lines when the costs differ.
        TLinhaReferencia l;
        l.Codprod = q.FieldByName(QStringLiteral("CODPROD")).AsString();
        l.Referencia = q.FieldByName(QStringLiteral("REFERENCIA")).AsString();
        l.Descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        l.UnidadeSaida = q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString();
        l.Preco = q.FieldByName(QStringLiteral("PRECO")).AsFloat();
        l.Marca = q.FieldByName(QStringLiteral("PROD_CAMPOLIVRE1")).AsString();
        l.Fabricante = q.FieldByName(QStringLiteral("DESC_CODFABRIC")).AsString();
        l.RefFabricante = q.FieldByName(QStringLiteral("REFFABRICANTE")).AsString();
        l.Estoque = q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
        l.CodLocal = q.FieldByName(QStringLiteral("CODLOCAL")).AsString();
        l.Grade = q.FieldByName(QStringLiteral("GRADE")).AsInteger();
        linhas.append(l);
    }
    q.Close();
    return linhas;
}

// The three counts come back as one row, because RDB$DATABASE holds exactly one. The product's own
// rows are left out, and CodEmpresa narrows only the PRODUNID count; when empty, all branches are
// searched.
bool TConsultasReferenciasProduto::UsadaPorOutroProduto(const QString& CodProd, const QString& CodBarra,
                                                        const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT")
            << QStringLiteral("(SELECT COUNT(*) FROM PRODUTO WHERE CODPROD <> :CODPROD AND REFERENCIA = :BARRA),")
            << QStringLiteral("(SELECT COUNT(*) FROM PRODGRADE WHERE CODPROD <> :CODPROD AND CODBARRA = :BARRA),")
            << (CodEmpresa.isEmpty()
                    ? QStringLiteral("(SELECT COUNT(*) FROM PRODUNID WHERE CODPROD <> :CODPROD AND CODBARRA = :BARRA)")
                    : QStringLiteral("(SELECT COUNT(*) FROM PRODUNID WHERE CODPROD <> :CODPROD AND CODBARRA = :BARRA "
                                     "AND CODEMPRESA = :CODEMPRESA)"))
            << QStringLiteral("FROM RDB$DATABASE");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("BARRA")).SetAsString(CodBarra);
    // The parameter exists only in the SQL text built for a given branch, so it is bound under the
    // same condition.
    if (!CodEmpresa.isEmpty())
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // One use in any of the three tables is enough: counts of 0, 1 and 0 give true.
    for (int i = 0; i < 3; ++i)
        if (q.Fields(i).AsInteger() >= 1)
            return true;
    return false;
}
