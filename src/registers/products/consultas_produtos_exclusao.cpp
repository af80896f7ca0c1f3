/*
 * Answers whether a product is still referenced by technical sheets, purchase orders, stock
 * movements, order items or invoices, and gathers the data for its goods mirror. Each reference
 * check is independent, reads its own table and stops at the first match, so the caller decides
 * which to run and in what order. They filter by product alone, so a reference from any branch
 * counts. All of them bind the code through one shared helper, and none writes anything.
 */
#include "registers/products/consultas_produtos_exclusao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The key must stay equal to the :PCODPROD placeholder written in each query that uses this
// helper.
db::ValoresSql doProduto(const QString& CodProd)
{
    return {{u"PCODPROD"_s, CodProd}};
}

}  // namespace

bool TConsultasProdutosExclusao::ProdutoEmFichaTecnica(const QString& CodProd)
{
    int n = db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM FICHATECNICAC WHERE CODPROD = :PCODPROD"_s,
                              doProduto(CodProd))
                .toInt();
    // The item table is read only when the product heads no sheet. A header count of 2 returns
    // true after one query; a count of 0 lets the item count decide.
    if (n < 1)
        n = db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM FICHATECNICAI WHERE CODPROD = :PCODPROD"_s,
                              doProduto(CodProd))
                .toInt();
    return n > 0;
}

bool TConsultasProdutosExclusao::PossuiOrdemCompra(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODITEM FROM OCITENS WHERE CODITEM = :PCODPROD"_s,
                           doProduto(CodProd));
}

bool TConsultasProdutosExclusao::PossuiMovimentoEstoque(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODEMPRESA FROM MVGERAL WHERE CODPROD = :PCODPROD"_s,
                           doProduto(CodProd));
}

bool TConsultasProdutosExclusao::PossuiItemPedido(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 CODPEDIDO FROM PEDIDOI WHERE CODPROD = :PCODPROD"_s,
                           doProduto(CodProd));
}

bool TConsultasProdutosExclusao::PossuiNotaEntrada(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 NUMERONF FROM NFENTRI WHERE CODPROD = :PCODPROD"_s,
                           doProduto(CodProd));
}

bool TConsultasProdutosExclusao::PossuiDocumentoEntradaSaida(const QString& CodProd)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 DOCUMENTO FROM MVENTSAI WHERE CODPROD = :PCODPROD"_s,
                           doProduto(CodProd));
}

TMercadoriaEspelho TConsultasProdutosExclusao::Mercadoria(const QString& CodProd)
{
    // Both joins are LEFT so that a product without a classification or a regime-00 CST is still
    // found; an inner join would make it look missing.
    const db::TLinhaLida l(db::PrimeiraLinha(
        conexao_,
        u"SELECT P.CODPROD, P.DESCRICAO, P.TIPOPROD, P.SUBSTRIB, P.PRECO, P.ALIQICMSREG00, P.BASEICMSREG00, "
        "P.ALIQICMSPDV, P.ALIQISS, P.UNIDADESAIDA, P.IAT, P.CODCEST, P.REFERENCIA, C.CODIGONCM, T.ISENTOOUTRAS "
        "FROM PRODUTO P LEFT JOIN CLASFISC C ON C.CODCLASFIS = P.CODCLASFIS "
        "LEFT JOIN CST T ON P.CODTRIBUT00 = T.CODTRIBUT WHERE P.CODPROD = :PCODPROD"_s,
        doProduto(CodProd)));
    TMercadoriaEspelho m;
    // An unknown code returns the defaults, with Encontrado false, empty texts and zero amounts.
    // Test Encontrado before using the amounts, since a stored product may also have a price of 0.
    if (l.Vazia())
        return m;
    m.Encontrado = true;
    m.CodProd = l.Texto("CODPROD");
    m.Descricao = l.Texto("DESCRICAO");
    m.TipoProd = l.Texto("TIPOPROD");
    m.Substrib = l.Texto("SUBSTRIB");
    m.Preco = l.Real("PRECO");
    m.AliqIcmsReg00 = l.Real("ALIQICMSREG00");
    m.BaseIcmsReg00 = l.Real("BASEICMSREG00");
    m.AliqIcmsPdv = l.Real("ALIQICMSPDV");
    m.AliqIss = l.Real("ALIQISS");
    m.UnidadeSaida = l.Texto("UNIDADESAIDA");
    m.Iat = l.Texto("IAT");
    m.CodCest = l.Texto("CODCEST");
    m.Referencia = l.Texto("REFERENCIA");
    m.CodigoNcm = l.Texto("CODIGONCM");
    m.IsentoOutras = l.Texto("ISENTOOUTRAS");
    return m;
}

QString TConsultasProdutosExclusao::CgcFilial(const QString& CodEmpresa)
{
    // The value is handed over as stored, with no trimming or change of punctuation.
    return db::PrimeiroValor(conexao_, u"SELECT CGC FROM FILIAIS WHERE CODEMPRESA = :PEMPRESA"_s,
                             {{u"PEMPRESA"_s, CodEmpresa}})
        .toString();
}
