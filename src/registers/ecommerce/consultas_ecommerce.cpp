/*
 * Reads products together with their store data. The single product and SKU reads keep products
 * that have no store row and mark them in TEMDADOSECOMMERCE, while the search leaves them out. The
 * full product read and the search return PRECO as PRECOPOR and PRECO2 as PRECOCHEIO.
 */
#include "registers/ecommerce/consultas_ecommerce.h"

#include "core/db/field.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Ends before the WHERE, with a trailing blank, so each reader can append its own filter; both SKU
// reads thus return the same columns.
const char* const kConsultasEcomSku =
    "SELECT P.CODPROD, P.CODPRODPAI, P.REFFABRICANTE, P.PRECO AS PRECOPOR, P.ATIVO, E.TAMANHOSKU, E.CORSKU, "
    "E.VOLTAGEMSKU, E.MATERIALSKU, E.FORMASKU, E.PESSOASSKU, E.TECIDOSKU, E.ESTAMPASKU, E.RITMOSKU, "
    "E.EMBALAGEMSKU, IIF(E.CODPROD IS NULL, 'N', 'S') AS TEMDADOSECOMMERCE "
    "FROM PRODUTO P LEFT JOIN ECOM_PRODUTO E ON E.CODPROD = P.CODPROD ";

}  // namespace

db::TLinhaLida TConsultasEcommerce::ProdutoECom(const QString& CodProd)
{
    return db::PrimeiraLinha(
        conexao_,
        u"SELECT E.*, P.CODPROD, P.CODPRODPAI, P.REFFABRICANTE, P.DESCRICAO, P.CODGRUPO, P.CODSUBGRUPO, P.CODFABRIC, "
        "P.ATIVO, P.PRECO AS PRECOPOR, P.PRECO2 AS PRECOCHEIO, P.ESTMINIMO AS ESTOQUEMINIMO, "
        "IIF(E.CODPROD IS NULL, 'N', 'S') AS TEMDADOSECOMMERCE "
        "FROM PRODUTO P LEFT JOIN ECOM_PRODUTO E ON E.CODPROD = P.CODPROD WHERE P.CODPROD = :CODPROD"_s,
        {{u"CODPROD"_s, CodProd}});
}

db::TLinhaLida TConsultasEcommerce::SKUDoProduto(const QString& CodProd)
{
    return db::PrimeiraLinha(conexao_, QLatin1String(kConsultasEcomSku) + u"WHERE P.CODPROD = :CODPROD"_s,
                             {{u"CODPROD"_s, CodProd}});
}

QList<QVariantHash> TConsultasEcommerce::SKUsFilhos(const QString& CodProdPai)
{
    // Returns direct children only: the parent itself needs SKUDoProduto, and the order is the
    // server's.
    return db::TodasLinhas(conexao_, QLatin1String(kConsultasEcomSku) + u"WHERE P.CODPRODPAI = :CODPRODPAI"_s,
                           {{u"CODPRODPAI"_s, CodProdPai}});
}

QString TConsultasEcommerce::AtivoDoProduto(const QString& CodProd)
{
    return db::comoTexto(db::PrimeiroValor(conexao_, u"SELECT ATIVO FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
                                           {{u"CODPROD"_s, CodProd}}));
}

int TConsultasEcommerce::QuantidadeFilhos(const QString& CodProd)
{
    return db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM PRODUTO WHERE CODPRODPAI = :CODPROD"_s,
                             {{u"CODPROD"_s, CodProd}})
        .toInt();
}

QString TConsultasEcommerce::CodigoPorReferenciaFabricante(const QString& RefFabricante)
{
    // Without an ORDER BY, the server decides which product is returned when several share the
    // reference.
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT FIRST 1 CODPROD FROM PRODUTO WHERE REFFABRICANTE = :REFFABRICANTE"_s,
                                           {{u"REFFABRICANTE"_s, RefFabricante}}))
        .trimmed();
}

QList<QVariantHash> TConsultasEcommerce::PesquisaProdutos(const QString& Filtro)
{
    // IDENTIFICACAO joins parent and own code, so ORDER BY 1 lists children after their parent:
    // parent "00010" and child "00025" give "0001000025", which sorts between "00010" and "00011".
    // The text is bound twice, once per LIKE, and a "%" or "_" in it acts as a wildcard.
    return db::TodasLinhas(
        conexao_,
        u"SELECT IIF(P.CODPRODPAI IS NOT NULL AND P.CODPRODPAI <> '', P.CODPRODPAI || P.CODPROD, P.CODPROD) "
        "AS IDENTIFICACAO, P.CODPROD, P.CODPRODPAI, P.DESCRICAO, P.REFFABRICANTE, P.CODGRUPO, P.CODSUBGRUPO, "
        "P.CODFABRIC, P.PRECO AS PRECOPOR, P.PRECO2 AS PRECOCHEIO, E.TITULOPROD, E.MODELO "
        "FROM PRODUTO P INNER JOIN ECOM_PRODUTO E ON E.CODPROD = P.CODPROD "
        "WHERE P.DESCRICAO LIKE '%' || :FILTRO || '%' OR E.TITULOPROD LIKE '%' || :FILTRO2 || '%' "
        "ORDER BY 1"_s,
        {{u"FILTRO"_s, Filtro}, {u"FILTRO2"_s, Filtro}});
}

double TConsultasEcommerce::RetornaPreco(const QString& CodProd, TColunaPrecoEcom Coluna,
                                        const QString& CodEmpresaPrecoFilial)
{
    // A column name cannot be a bound value, so the enum picks one of two fixed names. Every value
    // but Preco3 reads PRECO.
    const QString coluna = Coluna == TColunaPrecoEcom::Preco3 ? u"PRECO3"_s : u"PRECO"_s;
    // A company code switches the read to that company's PRECOFILIAL row, with no fallback to the
    // price in PRODUTO.
    const QVariant v =
        CodEmpresaPrecoFilial.isEmpty()
            ? db::PrimeiroValor(conexao_, u"SELECT "_s + coluna + u" AS PRECO FROM PRODUTO WHERE CODPROD = :PCODPROD"_s,
                                {{u"PCODPROD"_s, CodProd}})
            : db::PrimeiroValor(conexao_,
                                u"SELECT "_s + coluna
                                    + u" AS PRECO FROM PRECOFILIAL WHERE CODPROD = :PCODPROD AND CODEMPRESA = :PCODEMPRESA"_s,
                                {{u"PCODPROD"_s, CodProd}, {u"PCODEMPRESA"_s, CodEmpresaPrecoFilial}});
    // A null price becomes 0, which the caller cannot tell from a stored zero.
    return v.toDouble();
}
