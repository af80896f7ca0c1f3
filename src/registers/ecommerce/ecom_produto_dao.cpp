/*
 * Keeps the store row of a product, keyed by CODPROD. Insere and Atualiza write the same fields
 * from one shared set of bound values, while CopiaDoPai builds a SKU's row inside the database
 * from its parent's. The SKU attributes have a statement of their own, so a product's row must
 * exist, by Insere or CopiaDoPai, before GravaAtributosSKU can fill them. The methods neither
 * start nor commit a transaction, so a caller who needs several of these steps to hold together
 * has to group them.
 */
#include "registers/ecommerce/ecom_produto_dao.h"

#include "core/db/sql_direto.h"
#include "registers/ecommerce/produto_ecom.h"

using namespace Qt::Literals::StringLiterals;

namespace {

db::ValoresSql ecomProdutoValores(const TProdutoECom& p)
{
    // Values are matched to placeholders by name, not by position: CODPROD comes last here but
    // first in the INSERT. The enumerations are stored as their numbers, so renumbering them would
    // change the meaning of stored rows. IntegracaoPendente true gives STATUSINTEGRACAO 1, false
    // gives 2.
    return {{u"TITULOPROD"_s, p.TituloProd},
            {u"MODELO"_s, p.Modelo},
            {u"PESOPROD"_s, p.PesoProd},
            {u"PESOEMBALAGEMPROD"_s, p.PesoEmbalagemProd},
            {u"ALTURAPROD"_s, p.AlturaProd},
            {u"ALTURAEMBALAGEMPROD"_s, p.AlturaEmbalagemProd},
            {u"LARGURAPROD"_s, p.LarguraProd},
            {u"LARGURAEMBALAGEMPROD"_s, p.LarguraEmbalagemProd},
            {u"PROFUNDIDADEPROD"_s, p.ProfundidadeProd},
            {u"PROFUNDIDADEEMBALAGEMPROD"_s, p.ProfundidadeEmbalagemProd},
            {u"VOLTAGEM"_s, p.Voltagem},
            {u"DIASENTREGAPROD"_s, p.DiasEntregaProd},
            {u"QTDEMAXPORVENDA"_s, p.QtdeMaxPorVenda},
            {u"TIPOPRODWEB"_s, static_cast<int>(p.TipoProdWeb)},
            {u"PRESENTE"_s, static_cast<int>(p.Presente)},
            {u"DESCRICAOECOM"_s, p.DescricaoECom},
            {u"CARACTEECOM"_s, p.CaracteECom},
            {u"URLVIDEO"_s, p.URLVideo},
            {u"GARANTIA"_s, p.Garantia},
            {u"STATUSINTEGRACAO"_s, p.IntegracaoPendente ? 1 : 2},
            {u"ATIVOECOM"_s, p.DadosReferencia.AtivoECom ? u"S"_s : u"N"_s},
            {u"CODPROD"_s, p.DadosReferencia.CodProd}};
}

// The columns a product's row is written with and a SKU's copied from its
// parent with.
const char* const kEcomProdutoColunas =
    "TITULOPROD, MODELO, PESOPROD, PESOEMBALAGEMPROD, ALTURAPROD, ALTURAEMBALAGEMPROD, LARGURAPROD, "
    "LARGURAEMBALAGEMPROD, PROFUNDIDADEPROD, PROFUNDIDADEEMBALAGEMPROD, VOLTAGEM, DIASENTREGAPROD, "
    "QTDEMAXPORVENDA, TIPOPRODWEB, PRESENTE, DESCRICAOECOM, CARACTEECOM, URLVIDEO, GARANTIA, STATUSINTEGRACAO";

}  // namespace

void TEcom_produtoDao::Insere(const TProdutoECom& Produto)
{
    // The SKU attribute columns are not in this statement; GravaAtributosSKU fills them
    // afterwards.
    db::ExecutarSql(conexao_,
                    u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, MODELO, PESOPROD, PESOEMBALAGEMPROD, ALTURAPROD, "
                    "ALTURAEMBALAGEMPROD, LARGURAPROD, LARGURAEMBALAGEMPROD, PROFUNDIDADEPROD, "
                    "PROFUNDIDADEEMBALAGEMPROD, VOLTAGEM, DIASENTREGAPROD, QTDEMAXPORVENDA, TIPOPRODWEB, PRESENTE, "
                    "DESCRICAOECOM, CARACTEECOM, URLVIDEO, GARANTIA, STATUSINTEGRACAO, ATIVOECOM) VALUES (:CODPROD, "
                    ":TITULOPROD, :MODELO, :PESOPROD, :PESOEMBALAGEMPROD, :ALTURAPROD, :ALTURAEMBALAGEMPROD, "
                    ":LARGURAPROD, :LARGURAEMBALAGEMPROD, :PROFUNDIDADEPROD, :PROFUNDIDADEEMBALAGEMPROD, :VOLTAGEM, "
                    ":DIASENTREGAPROD, :QTDEMAXPORVENDA, :TIPOPRODWEB, :PRESENTE, :DESCRICAOECOM, :CARACTEECOM, "
                    ":URLVIDEO, :GARANTIA, :STATUSINTEGRACAO, :ATIVOECOM)"_s,
                    ecomProdutoValores(Produto));
}

int TEcom_produtoDao::Atualiza(const TProdutoECom& Produto)
{
    // CODPROD only selects the row here, and 0 tells the caller that the product has no row yet.
    // Each listed column is overwritten, so Produto must be fully loaded beforehand: a field left
    // at its default replaces the stored value.
    return db::ExecutarSql(
        conexao_,
        u"UPDATE ECOM_PRODUTO SET TITULOPROD = :TITULOPROD, MODELO = :MODELO, PESOPROD = :PESOPROD, "
        "PESOEMBALAGEMPROD = :PESOEMBALAGEMPROD, ALTURAPROD = :ALTURAPROD, ALTURAEMBALAGEMPROD = :ALTURAEMBALAGEMPROD, "
        "LARGURAPROD = :LARGURAPROD, LARGURAEMBALAGEMPROD = :LARGURAEMBALAGEMPROD, PROFUNDIDADEPROD = "
        ":PROFUNDIDADEPROD, PROFUNDIDADEEMBALAGEMPROD = :PROFUNDIDADEEMBALAGEMPROD, VOLTAGEM = :VOLTAGEM, "
        "DIASENTREGAPROD = :DIASENTREGAPROD, QTDEMAXPORVENDA = :QTDEMAXPORVENDA, TIPOPRODWEB = :TIPOPRODWEB, "
        "PRESENTE = :PRESENTE, DESCRICAOECOM = :DESCRICAOECOM, CARACTEECOM = :CARACTEECOM, URLVIDEO = :URLVIDEO, "
        "GARANTIA = :GARANTIA, STATUSINTEGRACAO = :STATUSINTEGRACAO, ATIVOECOM = :ATIVOECOM "
        "WHERE CODPROD = :CODPROD"_s,
        ecomProdutoValores(Produto));
}

int TEcom_produtoDao::GravaAtributosSKU(const TInformacaoSKU& SKU)
{
    // STATUSINTEGRACAO is the literal 2, the value ecomProdutoValores gives a product that is not
    // pending, so saving attributes also clears a pending status of 1 on the same row.
    return db::ExecutarSql(
        conexao_,
        u"UPDATE ECOM_PRODUTO SET TAMANHOSKU = :TAMANHOSKU, CORSKU = :CORSKU, VOLTAGEMSKU = :VOLTAGEMSKU, "
        "MATERIALSKU = :MATERIALSKU, FORMASKU = :FORMASKU, PESSOASSKU = :PESSOASSKU, TECIDOSKU = :TECIDOSKU, "
        "ESTAMPASKU = :ESTAMPASKU, RITMOSKU = :RITMOSKU, EMBALAGEMSKU = :EMBALAGEMSKU, STATUSINTEGRACAO = 2 "
        "WHERE CODPROD = :CODPROD"_s,
        {{u"TAMANHOSKU"_s, SKU.TamanhoSKU},
         {u"CORSKU"_s, SKU.CorSKU},
         {u"VOLTAGEMSKU"_s, SKU.VoltagemSKU},
         {u"MATERIALSKU"_s, SKU.MaterialSKU},
         {u"FORMASKU"_s, SKU.FormaSKU},
         {u"PESSOASSKU"_s, SKU.PessoasSKU},
         {u"TECIDOSKU"_s, SKU.TecidoSKU},
         {u"ESTAMPASKU"_s, SKU.EstampaSKU},
         {u"RITMOSKU"_s, SKU.RitmoSKU},
         {u"EMBALAGEMSKU"_s, SKU.EmbalagemSKU},
         {u"CODPROD"_s, SKU.CodProd}});
}

int TEcom_produtoDao::CopiaDoPai(const QString& CodProd, const QString& CodProdPai)
{
    // The same column list serves both the INSERT and the SELECT, which SQL matches by position;
    // using one text keeps the two in step. ATIVOECOM is not in it, so the new row takes whatever
    // the table gives that column by default.
    const QString colunas = QLatin1String(kEcomProdutoColunas);
    // The code is a bound value in a select list, where no column gives it a type, hence the CAST;
    // it has to fit in six characters. With no row for the parent the SELECT is empty, nothing is
    // inserted and the count is 0.
    return db::ExecutarSql(conexao_,
                           u"INSERT INTO ECOM_PRODUTO (CODPROD, "_s + colunas
                               + u") SELECT CAST(:CODPROD AS VARCHAR(6)), "_s + colunas
                               + u" FROM ECOM_PRODUTO WHERE CODPROD = :PAI"_s,
                           {{u"CODPROD"_s, CodProd}, {u"PAI"_s, CodProdPai}});
}

int TEcom_produtoDao::Desativa(const QString& CodProd)
{
    // STATUSINTEGRACAO keeps its value, so this change alone does not mark the product as pending.
    return db::ExecutarSql(conexao_, u"UPDATE ECOM_PRODUTO SET ATIVOECOM = 'N' WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

int TEcom_produtoDao::Exclui(const QString& CodProd)
{
    return db::ExecutarSql(conexao_, u"DELETE FROM ECOM_PRODUTO WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

void TEcom_produtoDao::ReplicaFilhoPai(const QString& CodProd)
{
    // The procedure receives the child's code alone, so finding the parent is left to the
    // database. No count comes back to the caller.
    db::ExecutarSql(conexao_, u"EXECUTE PROCEDURE PECOM_REPLICA_FILHO_PAI(:PCODPROD)"_s,
                    {{u"PCODPROD"_s, CodProd}});
}
