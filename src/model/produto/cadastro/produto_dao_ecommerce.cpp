/*
 * Writes the product rows that the e-commerce screens change, and keeps the replication mark in
 * step. Saving a reference, saving or creating an SKU and deactivating a product each set
 * FLAG_REPLICACAO_ECOM to '*' in the same statement as the data, so a change is not stored without
 * its mark. LimpaReplicacaoECommerce takes the mark off again. The methods keep no state between
 * calls and return the count that the executed statement reports.
 */
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "model/produto/cadastro/produto_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// What a new SKU product takes of its parent's row as it stands.
const char* const kProdutoEcomColunasCopiadas =
    "DESCRICAO, DESCRICAO2, DESCRICAO3, CODGRUPO, CODSUBGRUPO, TIPOPROD, CODFABRIC, PRINCIPALFORNEC, UNIDADEENT, "
    "UNIDADESAIDA, LUCRO, PRECO, PRECO2, PRODBLOQUEADO, ALIQISS, CODCLASFIS, CODGENEROITEM, ALIQIPI, VALORIPI, "
    "ITEMPORTARIA790, ITEMPORTARIAFORAUF, SUBSTRIB, ALIQICMSREG00, BASEICMSREG00, CODTRIBUT00, ALIQICMSPDV, "
    "MENSAGEM00, ALIQICMSREG01, BASEICMSREG01, CODTRIBUT01, MENSAGEM01, ALIQICMSREG02, BASEICMSREG02, CODTRIBUT02, "
    "MENSAGEM02, SEGMENTOICMDIVERSOS, ALIQICMSDIVERSOS2, BASEICMSDIVERSOS2, CODTRIBUTDIVERSOS2, MENSAGEMDIVERSOS2, "
    "MENSAGEM03, ALIQICMSREG03, BASEICMSREG03, CODTRIBUT03, SUBSTRIBSAIDA, PERCBASESUBSTRIBSAIDA, "
    "PERCICMSSUBSTRIBSAIDA, CODSEGMENTOSUBTRIBSAIDA, PERCICMMARGEMLUCRO, ALIQINTERNAICMLUCRO, SEGMENTOICMLUCRO, "
    "CFOPDENTROUF, CFOPFORAUF, ALIQICMSDIVERSOS, BASEICMSDIVERSOS, CODTRIBUTDIVERSOS, MENSAGEMDIVERSOS, "
    "TIPODIVERSOS, SUBSTRIBSAIDAR1, SUBSTRIBSAIDAR2, SUBSTRIBSAIDAR3, SUBSTRIBSAIDAR4, PERCBASESUBSTRIBSAIDAR1, "
    "PERCBASESUBSTRIBSAIDAR2, PERCBASESUBSTRIBSAIDAR3, PERCBASESUBSTRIBSAIDAR4, PERCICMSSUBSTRIBSAIDAR1, "
    "PERCICMSSUBSTRIBSAIDAR2, PERCICMSSUBSTRIBSAIDAR3, PERCICMSSUBSTRIBSAIDAR4";

// ATIVO is stored as the letters S and N, so a bool has to pass through here before it is bound.
QString produtoEcomFlag(bool Valor)
{
    return Valor ? u"S"_s : u"N"_s;
}

}  // namespace

// Saves the parent-level data, including group, subgroup, manufacturer and both prices. All of
// these are overwritten, so the caller must fill the whole struct and not just what changed.
int TProdutoDaoImpl::GravaReferenciaECommerce(const QString& Codprod, const TReferenciaECommerce& Referencia)
{
    return db::ExecutarSql(Conexao(),
                           u"UPDATE PRODUTO SET REFFABRICANTE = :REFFABRICANTE, CODGRUPO = :CODGRUPO, "
                           "CODSUBGRUPO = :CODSUBGRUPO, CODFABRIC = :CODFABRIC, ATIVO = :ATIVO, PRECO = :PRECO, "
                           "PRECO2 = :PRECO2, FLAG_REPLICACAO_ECOM = '*' WHERE CODPROD = :CODPROD"_s,
                           {{u"REFFABRICANTE"_s, Referencia.RefFabricante},
                            {u"CODGRUPO"_s, Referencia.CodGrupo},
                            {u"CODSUBGRUPO"_s, Referencia.CodSubGrupo},
                            {u"CODFABRIC"_s, Referencia.CodFabric},
                            {u"ATIVO"_s, produtoEcomFlag(Referencia.Ativo)},
                            {u"PRECO"_s, Referencia.Preco},
                            {u"PRECO2"_s, Referencia.Preco2},
                            {u"CODPROD"_s, Codprod}});
}

// Touches only the manufacturer reference, the first price and the active flag. Group, subgroup,
// manufacturer code and PRECO2 keep what the row already has.
int TProdutoDaoImpl::GravaSKUECommerce(const QString& Codprod, const QString& RefFabricante, double Preco, bool Ativo)
{
    return db::ExecutarSql(Conexao(),
                           u"UPDATE PRODUTO SET REFFABRICANTE = :REFFABRICANTE, PRECO = :PRECO, ATIVO = :ATIVO, "
                           "FLAG_REPLICACAO_ECOM = '*' WHERE CODPROD = :CODPROD"_s,
                           {{u"REFFABRICANTE"_s, RefFabricante},
                            {u"PRECO"_s, Preco},
                            {u"ATIVO"_s, produtoEcomFlag(Ativo)},
                            {u"CODPROD"_s, Codprod}});
}

// Builds the new row from the parent's inside the database, with INSERT ... SELECT. When the
// parent code matches no row, the SELECT is empty and nothing is inserted. The new product's
// REFERENCIA is its own code, not the parent's reference, and later changes to the parent do not
// reach the copy.
int TProdutoDaoImpl::CriaProdutoSKU(const QString& Codprod, const QString& CodprodPai, const QString& RefFabricante,
                                    bool Ativo, const QDateTime& Cadastro)
{
    const QString colunas = QLatin1String(kProdutoEcomColunasCopiadas);
    // The same column text serves as target and as source, so the copied columns cannot get out of
    // step. The values before it pair by position with the seven named columns. The casts are
    // needed because Firebird cannot infer the type of a parameter that stands alone in a select
    // list.
    return db::ExecutarSql(
        Conexao(),
        u"INSERT INTO PRODUTO (CODPROD, REFERENCIA, REFFABRICANTE, ATIVO, DT_CADASTRO, CODPRODPAI, "
        "FLAG_REPLICACAO_ECOM, "_s
            + colunas
            + u") SELECT CAST(:CODPROD AS CHAR(6)), CAST(:REFERENCIA AS VARCHAR(50)), "
              "CAST(:REFFABRICANTE AS VARCHAR(20)), CAST(:ATIVO AS VARCHAR(1)), CAST(:CADASTRO AS DATE), "
              "CAST(:CODPRODPAI AS VARCHAR(6)), '*', "_s
            + colunas + u" FROM PRODUTO WHERE CODPROD = :PAI"_s,
        {{u"CODPROD"_s, Codprod},
         {u"REFERENCIA"_s, Codprod},
         {u"REFFABRICANTE"_s, RefFabricante},
         {u"ATIVO"_s, produtoEcomFlag(Ativo)},
         {u"CADASTRO"_s, Cadastro},
         {u"CODPRODPAI"_s, CodprodPai},
         {u"PAI"_s, CodprodPai}});
}

// Keeps the row and marks it, so the deactivation is flagged for replication like any other
// change.
int TProdutoDaoImpl::DesativaProdutoECommerce(const QString& Codprod)
{
    return db::ExecutarSql(Conexao(),
                           u"UPDATE PRODUTO SET ATIVO = 'N', FLAG_REPLICACAO_ECOM = '*' WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, Codprod}});
}

// Clears the mark without looking at its present value, so a mark set by a later save goes as
// well.
int TProdutoDaoImpl::LimpaReplicacaoECommerce(const QString& Codprod)
{
    return db::ExecutarSql(Conexao(), u"UPDATE PRODUTO SET FLAG_REPLICACAO_ECOM = '' WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, Codprod}});
}
