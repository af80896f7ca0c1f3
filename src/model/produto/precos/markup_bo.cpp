/*
 * Converts between cost, markup and sale price, and finds where a product's markups come from. The
 * two calculations only use their arguments. The two lookups read the database on the shared
 * connection: one tests the branch's price row or the product, as the billing settings decide, the
 * other fetches the group that supplies markups.
 */
#include "model/produto/precos/markup_bo.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/funcoes.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/tabelas/gruprod_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

TMarkupBO* TMarkupBO::getInstancia()
{
    static TMarkupBO instancia;
    return &instancia;
}

double TMarkupBO::CalculaPrecoVenda(double Markup, double PrecoCusto) const
{
    // The inner division turns the markup into the part of the price that the cost fills: a markup
    // of 25 gives 0.75, so a cost of 60 gives 60 / 0.75 = 80.
    return TFuncoes::Dividir(PrecoCusto, TFuncoes::Dividir(100 - Markup, 100));
}

double TMarkupBO::CalculaMarkup(double PrecoVenda, double PrecoCusto) const
{
    if (PrecoVenda == 0 || PrecoCusto == 0)
        return 0;
    // The difference is divided by the price, not the cost: 80 against 60 gives 20 / 80 x 100 =
    // 25. A price below cost gives a negative markup.
    return TFuncoes::Dividir(PrecoVenda - PrecoCusto, PrecoVenda) * 100;
}

bool TMarkupBO::PossuiMarkup(const QString& CodProd, const QString& CodEmpresa)
{
    try {
        if (CodProd.trimmed().isEmpty())
            return false;
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
        if (parafat && parafat->GetPrecoporfilial() == QLatin1String("S")) {
            // With prices per branch this answer is final: the product's own markups are not
            // consulted when the branch has no row.
            const auto preco = TPrecofilialDaoImpl(conexao).RetornaPrecofilial(CodEmpresa, CodProd);
            return preco
                   && preco->GetMarkuppreco1() + preco->GetMarkuppreco2() + preco->GetMarkuppreco3()
                              + preco->GetMarkuppreco4()
                          != 0;
        }
        const auto produto = TProdutoDaoImpl(conexao).RetornaProduto(CodProd);
        return produto
               && produto->GetMarkuppreco1() + produto->GetMarkuppreco2() + produto->GetMarkuppreco3()
                          + produto->GetMarkuppreco4()
                      != 0;
    } catch (const std::exception& e) {
        produto::FalharComClasse({}, e);
    }
}

TGruprod TMarkupBO::GrupoDosMarkups(const QString& CodGrupo, const QString& CodProd)
{
    TGruprodDao dao(TConexao::getInstancia()->GetConexao());
    auto g = dao.RetornaGruprod(CodGrupo);
    if (!g)
        g = dao.RetornaGruprodDoProduto(CodProd);
    return g ? *g : TGruprod();
}
