// The reads of the product detail rows that the several-orders billing
// makes. Each runs on the DAO's connection, in the caller's transaction.

#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

double TProdutodetalheDao::PrecoMaxVenda(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT PRECOMAXVENDA FROM PRODUTODETALHE WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    // A product without a row and one with a stored price of zero both give 0, so the caller
    // cannot tell them apart by the result.
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PRECOMAXVENDA")).AsFloat();
}

std::vector<double> TProdutodetalheDao::PercReducaoBaseST(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT PERCBASEREDST, PERCBASEREDST1, PERCBASEREDST2, PERCBASEREDST3, "
                              "PERCBASEREDST4 FROM PRODUTODETALHE WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    std::vector<double> reducoes;
    // Fields are read by position, so the column order of the SELECT is the order of the vector:
    // index 0 is PERCBASEREDST and index 4 is PERCBASEREDST4. The result has five entries or none,
    // and the caller must check for empty before indexing.
    if (!q.IsEmpty())
        for (int i = 0; i < 5; ++i)
            reducoes.push_back(q.Fields(i).AsFloat());
    return reducoes;
}

bool TProdutodetalheDao::IncideMpDoBem(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT INCIDEMPDOBEM FROM PRODUTODETALHE WHERE CODPROD = :P");
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.Open();
    // Eof is tested first so that the field is not read without a row; values other than 1 count
    // as false.
    return !q.Eof() && q.FieldByName(QStringLiteral("INCIDEMPDOBEM")).AsInteger() == 1;
}
