/*
 * Reads the application list, lookup lists and per-product facts behind the complementary data,
 * each method running one SELECT on the connection held by the object. Rows come back as hashes
 * and are turned into plain structs or string lists, so callers never handle database rows.
 * Nothing is cached between calls: a second call sees whatever the transaction sees at that
 * moment. The yes/no checks ask only for a first row, while the lists are sorted by the database
 * and keep that order.
 */
#include "registers/products/consultas_produtos_complementos.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace produtos {

QList<TAplicacaoProduto> TConsultasProdutosComplementos::Aplicacoes(const QString& CodProd) const
{
    QList<TAplicacaoProduto> r;
    // The product filter sits in the ON clause, not in WHERE, so applications the product is not
    // tied to still come back, with a null PA.CODPROD. Moved to WHERE, it would drop them and
    // leave only ticked entries.
    const auto linhas = db::TodasLinhas(
        conexao_,
        u"SELECT A.CODAPLIC, A.APLICACAO, PA.CODPROD FROM APLICACOES A "
        u"LEFT JOIN PRODAPLIC PA ON PA.CODAPLIC = A.CODAPLIC AND PA.CODPROD = :PCODPROD "
        u"ORDER BY A.APLICACAO"_s,
        {{u"PCODPROD"_s, CodProd}});
    for (const QVariantHash& l : linhas) {
        const db::TLinhaLida linha(l);
        // The joined CODPROD serves only as the tick: with applications A and B and a tie to B
        // alone, A reads empty and stays unticked, B is ticked.
        r.append({linha.Texto("CODAPLIC"), linha.Texto("APLICACAO"), !linha.Texto("CODPROD").isEmpty()});
    }
    return r;
}

QList<TItemListaProduto> TConsultasProdutosComplementos::ProdutosAnp() const
{
    QList<TItemListaProduto> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODPRODANP, DESCPRODANP FROM PRODUTOANP ORDER BY DESCPRODANP"_s)) {
        const db::TLinhaLida linha(l);
        r.append({linha.Texto("CODPRODANP"), linha.Texto("DESCPRODANP")});
    }
    return r;
}

namespace {

// Shared by both colour lists. Columns are read by name, so any query passed through here has to
// return CODPROD and DESCRICAO under those names.
QList<TItemListaProduto> complementosItens(const QList<QVariantHash>& Linhas)
{
    QList<TItemListaProduto> r;
    for (const QVariantHash& l : Linhas) {
        const db::TLinhaLida linha(l);
        r.append({linha.Texto("CODPROD"), linha.Texto("DESCRICAO")});
    }
    return r;
}

}  // namespace

QList<TItemListaProduto> TConsultasProdutosComplementos::CoresSelfColor() const
{
    return complementosItens(
        db::TodasLinhas(conexao_, u"SELECT CODPROD, DESCRICAO FROM PRODUTOSELFCOLOR ORDER BY DESCRICAO"_s));
}

QList<TItemListaProduto> TConsultasProdutosComplementos::CoresShotColor(const QString& CodProd) const
{
    // The first condition keeps the product's own colour, which NOT EXISTS alone would remove
    // because this very product uses it. For a code with no PRODUTO row or a null CODSHOTCOLOR the
    // first condition matches nothing, leaving just the free colours.
    return complementosItens(db::TodasLinhas(
        conexao_,
        u"SELECT S.CODPROD, S.DESCRICAO FROM PRODUTOSHOTCOLOR S "
        u"WHERE S.CODPROD = (SELECT P.CODSHOTCOLOR FROM PRODUTO P WHERE P.CODPROD = :CODPROD) "
        u"OR NOT EXISTS (SELECT 1 FROM PRODUTO P WHERE P.CODSHOTCOLOR = S.CODPROD) "
        u"ORDER BY S.DESCRICAO"_s,
        {{u"CODPROD"_s, CodProd}}));
}

std::optional<TProdutoBaixar> TConsultasProdutosComplementos::Produto(const QString& CodProd) const
{
    const db::TLinhaLida l(db::PrimeiraLinha(
        conexao_,
        u"SELECT DESCRICAO, GRADE, TIPOPROD, CODPRODBAIXA, CONTROLESERIE, CONTROLELOTE, FRACIONADO "
        u"FROM PRODUTO WHERE CODPROD = :CODPROD"_s,
        {{u"CODPROD"_s, CodProd}}));
    if (l.Vazia())
        return std::nullopt;
    TProdutoBaixar p;
    p.Descricao = l.Texto("DESCRICAO");
    p.Grade = l.Inteiro("GRADE");
    p.TipoProd = l.Texto("TIPOPROD");
    // Trimmed so that a code stored as blanks reads as empty, that is, as no write-off product.
    p.CodProdBaixa = l.Texto("CODPRODBAIXA").trimmed();
    // The three flags are true for exactly "S"; "N", a null or a lowercase "s" all read as false.
    p.ControleSerie = l.Texto("CONTROLESERIE") == u"S";
    p.ControleLote = l.Texto("CONTROLELOTE") == u"S";
    p.Fracionado = l.Texto("FRACIONADO") == u"S";
    return p;
}

int TConsultasProdutosComplementos::QuantidadeUnidades(const QString& CodProd) const
{
    // COUNT returns a row even without matches, so a product with no units gives 0.
    return db::PrimeiroValor(conexao_, u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = :CODPROD"_s,
                             {{u"CODPROD"_s, CodProd}})
        .toInt();
}

bool TConsultasProdutosComplementos::EhKit(const QString& CodProd) const
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITPADRAO WHERE CODKIT = :CODKIT"_s,
                           {{u"CODKIT"_s, CodProd}});
}

bool TConsultasProdutosComplementos::EhKitCabecalho(const QString& CodProd) const
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM KITCAB WHERE CODPROD = :CODPROD"_s,
                           {{u"CODPROD"_s, CodProd}});
}

QStringList TConsultasProdutosComplementos::Grades(const QString& CodProd) const
{
    QStringList r;
    for (const QVariant& v : db::ValoresColuna(
             conexao_, u"SELECT CODGRADE FROM PRODGRADE WHERE CODPROD = :CODPROD ORDER BY CODGRADE"_s,
             {{u"CODPROD"_s, CodProd}}))
        r << v.toString();
    return r;
}

bool TConsultasProdutosComplementos::ExisteMovimentoGradesEmpresa(const QString& CodProd, const QString& CodEmpresa,
                                                                  const QStringList& Grades) const
{
    TCondicaoSQL c;
    // This call returns the text of the IN list and adds its values to c, so the text and
    // c.Parametros belong together in one query. The PGRADE prefix keeps those names apart from
    // CODPROD and CODEMPRESA, added next.
    const QString lista = ListaEmParametros(u"PGRADE"_s, Grades, c);
    c.Parametros.append({u"CODPROD"_s, CodProd});
    c.Parametros.append({u"CODEMPRESA"_s, CodEmpresa});
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM MVGERAL WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA "
                           u"AND CODGRADE IN "_s + lista,
                           c.Parametros);
}

}  // namespace produtos
