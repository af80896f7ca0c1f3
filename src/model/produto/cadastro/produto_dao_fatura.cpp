// The reads of the products that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/produto/cadastro/produto_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Works on the caller's query and leaves it open, on the product's row or at Eof when there is
// none. Closing it and clearing its text first lets the same query be used again, since << adds to
// the SQL already there. CopiaPara relies on this open row.
void TProdutoDaoImpl::AbreProduto(TSQLQuery& Query, const QString& CodProd)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM PRODUTO WHERE CODPROD = :C");
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodProd);
    Query.Open();
}

// Tells an unknown product (nullopt) from one whose free fields are blank, which still gives four
// entries.
std::optional<QStringList> TProdutoDaoImpl::CamposLivres(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT CAMPOLIVRE1, CAMPOLIVRE2, CAMPOLIVRE3, CAMPOLIVRE4 FROM PRODUTO "
                              "WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    QStringList livres;
    // This order fixes the positions in the list: index 0 is CAMPOLIVRE1 and index 3 is
    // CAMPOLIVRE4.
    for (const char* campo : {"CAMPOLIVRE1", "CAMPOLIVRE2", "CAMPOLIVRE3", "CAMPOLIVRE4"})
        livres << q.FieldByName(QLatin1String(campo)).AsString();
    return livres;
}

// Hands over the raw variant, where DescricaoPorCodigo gives text.
QVariant TProdutoDaoImpl::DescricaoProduto(const QString& CodProd)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :C"),
                             {{QStringLiteral("C"), CodProd}});
}

QVariant TProdutoDaoImpl::ControleLote(const QString& CodProd)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT CONTROLELOTE FROM PRODUTO WHERE CODPROD = :P"),
                             {{QStringLiteral("P"), CodProd}});
}

// An unknown product and a blank description both come back as empty text.
QString TProdutoDaoImpl::DescricaoPorCodigo(const QString& CodProd)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = :CODPROD");
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}
