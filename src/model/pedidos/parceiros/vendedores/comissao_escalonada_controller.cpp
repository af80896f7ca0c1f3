/*
 * Works out the commission percentage of a sale item from its discount. The item's share of the
 * sale is found first and used to assign it part of the header discount; the total discount then
 * becomes a percentage, which is looked up in the commission ranges of the type set in the
 * parameters. The last two steps can also be called on their own, with a discount or a list
 * already at hand. Failures are rethrown with a prefix naming the step.
 */
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_controller.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

TComissaoEscalonadaController* TComissaoEscalonadaController::getInstancia()
{
    // Built at the first call and owned by the function, so callers must not delete the pointer.
    static TComissaoEscalonadaController instancia;
    return &instancia;
}

double TComissaoEscalonadaController::RetornaPercentualRateio(const TItem& Item)
{
    try {
        const TVenda* venda = Item.GetVenda();
        if (!venda || !venda->vItens)
            throw Exception(QStringLiteral("O item não pertence a uma venda."));
        double soma = 0;
        for (const std::shared_ptr<TItem>& outro : venda->vItens->Itens()) {
            // Cancelled items and products of type "S" stay out of the sum, so the shares are
            // taken over the remaining items only.
            if (outro->GetStatus() == tsCancelado)
                continue;
            if (outro->GetProduto() && outro->GetProduto()->GetTipoprod() == QLatin1String("S"))
                continue;
            const double liquido =
                (outro->GetAcrescimo() + outro->GetPrecoVenda() - outro->GetDesconto()) * outro->GetQuantidade();
            // Every item is rounded by the rule of the item asked about.
            soma += Item.GetTruncaValorItem() ? TFuncoes::TruncarDecimais(2, liquido) : TFuncoes::Arredondar(2, liquido);
        }
        // With items of 30 and 70 the sum is 100 and the first has a share of 30. A sum of zero or
        // less gives 0 and avoids the division.
        return soma > 0 ? Item.GetTotalLiquido() / soma * 100 : 0;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao retornar o percentual de rateio:\rMotivo: ") + MensagemDe(e));
    }
}

double TComissaoEscalonadaController::RetornaComissaoItem(const TItem& Item)
{
    try {
        // Must come before the header is read: it throws when the item has no sale, so GetVenda()
        // is not null on the next line.
        const double rateio = RetornaPercentualRateio(Item);
        const TPedidoc* cabecalho = Item.GetVenda()->vCabecalho.get();
        // The item's own discount is per unit, the header's is for the whole sale. Two units at 5
        // off make 10; a header discount of 20 with a share of 30 adds 6, giving 16.
        const double descontoTotal = Item.GetQuantidade() * Item.GetDesconto()
                                     + (cabecalho ? cabecalho->GetDescontovlr() : 0) * rateio / 100;
        const double bruto = Item.GetTotalBruto();
        // Nothing sold at all counts as everything given away.
        const double liquido = bruto != 0 ? (bruto - descontoTotal) / bruto : 0;
        // For a gross of 200 and a discount of 16, the net part is 0.92, so the discount is 8.
        // Truncating the net percentage moves the discount up: 92.337 becomes 92.33, and the
        // discount 7.67. A gross of zero gives 100.
        const double percDesconto = 100 - TFuncoes::TruncarDecimais(2, liquido * 100);
        const int tipo = TParametrosBO::getInstancia()->RetornaParafat()->GetTipo_Comissao_Escalonada();
        return RetornaComissaoPorDesconto(tipo, nullptr, percDesconto);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao atualizar a comissão do documento.\rMotivo: ") + MensagemDe(e)
                        + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// Takes ownership of Lista. When one is given, Tipo is not used; a null one makes the method read
// the ranges of Tipo from the database.
double TComissaoEscalonadaController::RetornaComissaoPorDesconto(int Tipo, std::unique_ptr<TColComissaoEscalonada> Lista,
                                                                 double PercDesconto)
{
    try {
        // A discount below -0.1 earns nothing and spares the read; one such as -0.05 is still
        // compared with the ranges.
        if (PercDesconto < -0.1)
            return 0;
        if (!Lista) {
            TComissaoEscalonadaDao dao(TConexao::get()->GetConexao());
            Lista = dao.RetornaLista(
                TCondicaoSQL(QStringLiteral("TIPO_COMISSAO = :TIPO_COMISSAO"), {{QStringLiteral("TIPO_COMISSAO"), Tipo}}));
        }
        if (!Lista || Lista->Count() == 0)
            return 0;
        return RetornaComissaoDaLista(Lista.get(), PercDesconto);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao retornar a comissão pelo valor informado\r") + MensagemDe(e)
                        + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

double TComissaoEscalonadaController::RetornaComissaoDaLista(const TColComissaoEscalonada* Lista, double PercDesconto)
{
    if (!Lista)
        return 0;
    // The first range that fits wins, so the order of the list matters where limits meet: with 0
    // to 10 followed by 10 to 20, a discount of 10 takes the first. A discount in no range earns
    // 0.
    for (const TComissaoEscalonada* faixa : Lista->Itens()) {
        if (faixa->GetPercentual_Desconto_Inicial() <= PercDesconto && PercDesconto <= faixa->GetPercentual_Desconto_Final())
            return faixa->GetPercentual_Comissao();
    }
    return 0;
}
