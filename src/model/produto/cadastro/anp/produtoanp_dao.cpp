/*
 * Reads fuel product rows by their code, through the inherited table reader for a whole row and
 * through small queries of its own for the two single-phase questions. Those queries leave the
 * single-phase test to the database, so an unknown code and a code that is not single-phase give
 * the same false.
 */
#include "model/produto/cadastro/anp/produtoanp_dao.h"
#include "core/db/sql_query.h"

TProdutoanpDAO::TProdutoanpDAO(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("PRODUTOANP"), {QStringLiteral("CODPRODANP")})
{
}

std::unique_ptr<TCodProdANP> TProdutoanpDAO::RetornaProdutoANP(const QString& CodProdANP)
{
    // Blanks around the code are dropped here; the two methods below bind it as given.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODPRODANP = :CODPRODANP"),
                                 {{QStringLiteral("CODPRODANP"), CodProdANP.trimmed()}}));
}

bool TProdutoanpDAO::RetornaUnidadeTributavelMonofasico(const QString& CodProdAnp, QString& Unidade)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT UNIDADETRIB FROM PRODUTOANP WHERE CODPRODANP = :C AND ANPMONOFASICO = 1");
    q.ParamByName(QStringLiteral("C")).SetAsString(CodProdAnp);
    q.Open();
    const bool existe = !q.IsEmpty();
    // Unidade is written only on a match; otherwise the caller's text stays as it was.
    if (existe)
        Unidade = q.FieldByName(QStringLiteral("UNIDADETRIB")).AsString().trimmed();
    q.Close();
    return existe;
}

bool TProdutoanpDAO::GeraOrigemCombustivelMonofasico(const QString& CodProdAnp)
{
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT 1 FROM PRODUTOANP WHERE CODPRODANP = :C AND GERAORIGCOMB = 1 "
                              "AND ANPMONOFASICO = 1");
    q.ParamByName(QStringLiteral("C")).SetAsString(CodProdAnp);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}
