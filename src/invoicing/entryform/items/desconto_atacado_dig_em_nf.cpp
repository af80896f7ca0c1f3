/*
 * Recalculates the wholesale discount of the current sale from the rules attached to its items'
 * products. Items that qualify are gathered into groups by product and grade, since a rule's
 * multiple or minimum is judged on the group's total quantity. The discount is then spread back
 * over the group's items as rows, either with a fixed value or with a percentage that the row
 * itself turns into money. Old results are cleared before the calculation, and the new total and
 * rows are stored only at the end, so leaving early means no discount.
 */
#include "invoicing/entryform/items/desconto_atacado_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/tipos/tipos_pedido.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/produtodescontoatacado_dao.h"
#include "model/produto/precos/valoresdescontoatacado.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/items/descontos_dig_em_nf.h"
#include "invoicing/entryform/items/regras_item_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <cmath>
#include <optional>

namespace {

// Slack for quantities summed as double, which may fall a hair short of the exact figure.
constexpr double kToleranciaAtacado = 0.001;

// The product and grade of the items taken together, with the rule.
struct TGrupoAtacado {
    QString CodProd, CodGrade;
    double Quantidade = 0;
    int Multiplo = 0;
    // DescUnit is money per unit and ValorDescPerc a percentage; DescPerc says which of the two
    // applies.
    double QtMinima = 0, DescUnit = 0, ValorDescPerc = 0;
    bool DescPerc = false;
};

}  // namespace

void TDescontoAtacadoDigEmNf::PAdicionaDescontoAtacadoPerc(bool Parcial, const TItem& Item, const QString& CodGrade,
                                                           double Restante, double Percentual,
                                                           TColValoresdescontoatacado& Lista)
{
    double quantidade = Item.GetQuantidade();
    // Restante is what the group may still discount. With 4 left and an item of 10 only 4 count;
    // with 12 left all 10 do.
    if (Parcial && Restante - quantidade < kToleranciaAtacado)
        quantidade = Restante;
    auto* linha = new TValoresdescontoatacado;
    linha->SetCodempresa(sessaoAtual::codigoFilial());
    if (Item.GetVenda() && Item.GetVenda()->vCabecalho)
        linha->SetCodpedido(Item.GetVenda()->vCabecalho->GetCodpedido());
    linha->SetTipopedido(QStringLiteral("51"));
    if (Item.GetProduto())
        linha->SetCodprod(Item.GetProduto()->GetCodprod());
    linha->SetCodgrade(CodGrade);
    linha->SetId_item(Item.GetIdItem());
    linha->SetDatapedido(QDateTime(formatoBR::lerData(m_.Visao().Texto(QStringLiteral("DataPedido")).trimmed()),
                                   QTime(0, 0)));
    // The row keeps the item's full quantity, while QuantidadeDesconto holds the part that earns
    // the discount.
    linha->SetQuantidade(Item.GetQuantidade());
    linha->QuantidadeDesconto = quantidade;
    linha->PercentualDesconto = Percentual;
    // No amount is fixed here: the row carries percentage, price and quantity, and the list's
    // TotalDesconto takes it into account.
    linha->SetVlrdesconto(0);
    linha->PorPercentual = true;
    linha->PrecoVendaUnitario = Item.GetPrecoVenda();
    Lista.Adicionar(linha);
}

void TDescontoAtacadoDigEmNf::PCalculaDescontoAtacado()
{
    if (!m_.VendaNF().VendaAtual() || !m_.VendaNF().VendaAtual()->vItens ||
        m_.VendaNF().VendaAtual()->vItens->Count() == 0)
        return;
    try {
        TVendaNF& venda = *m_.VendaNF().VendaAtual();
        // Clearing comes first, so that each return below, or a failure, leaves no discount from
        // an earlier calculation.
        if (venda.vCabecalho)
            venda.vCabecalho->SetDescontoAtacado(0);
        venda.SetValoresDescontoAtacado(nullptr);
        m_.RegrasItem().Descontos().DefinirValorDescontoAtacado(0);
        const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
        const bool regraPorFilial = parafat && parafat->GetDescontoAtacado() == 2;
        const bool unidadePorFilial = parafat && parafat->GetPrecoporfilial().trimmed() == QLatin1String("S");
        const QString filial = sessaoAtual::codigoFilial();
        TProdutodescontoatacadoDAO regras(m_.Conexao());
        TProdunidDao unidades(m_.Conexao());

        // The grade an item's discount goes by, or none when the item takes
        // no part (cancelled, sold in a unit of its own, without a rule).
        const auto gradeDoItem = [&](const TItem& Item) -> std::optional<QString> {
            const auto& produto = Item.GetProduto();
            if (!produto || Item.GetStatus() == tsCancelado)
                return std::nullopt;
            QString grade = QStringLiteral("0000");
            // Only a product with grades and without serial or lot control goes by the item's own
            // grade; the others share "0000".
            if (produto->GetControleserie() != QLatin1String("S") && produto->GetControlelote() != QLatin1String("S")
                && produto->GetGrade() != 0) {
                if (!Item.GetEstoqueVariacao())
                    return std::nullopt;
                grade = Item.GetEstoqueVariacao()->Codgrade();
            }
            // The rule stays on the product, and the DAO is asked only while there is none. The
            // grouping below reads it from there.
            if (!produto->GetDescontoAtacado())
                produto->SetDescontoAtacado(
                    regras.RetornaDescontoAtacado(produto->GetCodprod(), grade, filial, regraPorFilial));
            const TProdutodescontoatacado* regra = produto->GetDescontoAtacado();
            if (!regra)
                return std::nullopt;
            if (unidades.RetornaProdunid(produto->GetCodprod(), Item.GetUnidade(), filial, unidadePorFilial))
                return std::nullopt;
            // A rule with neither a multiple nor a minimum would never grant anything. Multiple 0
            // with minimum 5 passes.
            if (regra->GetMultiplo() <= 0 && regra->GetQtminima() <= kToleranciaAtacado)
                return std::nullopt;
            return grade;
        };

        // Two passes are needed: the group's total must be complete before any item can receive
        // its share.
        QList<TGrupoAtacado> grupos;
        QList<std::pair<std::shared_ptr<TItem>, QString>> participantes;
        for (const auto& item : venda.vItens->Itens()) {
            if (!item)
                continue;
            const auto grade = gradeDoItem(*item);
            if (!grade)
                continue;
            participantes.append({item, *grade});
            const QString codProd = item->GetProduto()->GetCodprod();
            auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const TGrupoAtacado& G) {
                return G.CodProd == codProd && G.CodGrade == *grade;
            });
            // Later items only add their quantity; the rule's terms come from the group's first
            // item.
            if (grupo != grupos.end()) {
                grupo->Quantidade += item->GetQuantidade();
                continue;
            }
            const TProdutodescontoatacado& regra = *item->GetProduto()->GetDescontoAtacado();
            TGrupoAtacado novo{codProd,
                               *grade,
                               item->GetQuantidade(),
                               regra.GetMultiplo(),
                               regra.GetQtminima(),
                               regra.GetDescunitario(),
                               regra.GetDescPencentual(),
                               false};
            // A percentage takes precedence: the value per unit is dropped even when the rule has
            // both.
            if (regra.GetDescPencentual() > 0) {
                novo.DescUnit = 0;
                novo.DescPerc = true;
            }
            grupos.append(novo);
        }
        if (grupos.isEmpty())
            return;

        auto lista = std::make_shared<TColValoresdescontoatacado>();
        double total = 0;
        const auto linhaEmValor = [&](const TItem& Item, const QString& Grade, double Valor) {
            auto* linha = new TValoresdescontoatacado;
            linha->SetCodempresa(filial);
            if (Item.GetVenda() && Item.GetVenda()->vCabecalho)
                linha->SetCodpedido(Item.GetVenda()->vCabecalho->GetCodpedido());
            linha->SetTipopedido(QStringLiteral("51"));
            linha->SetCodprod(Item.GetProduto()->GetCodprod());
            linha->SetCodgrade(Grade);
            linha->SetId_item(Item.GetIdItem());
            linha->SetDatapedido(QDateTime(
                formatoBR::lerData(m_.Visao().Texto(QStringLiteral("DataPedido")).trimmed()), QTime(0, 0)));
            linha->SetQuantidade(Item.GetQuantidade());
            linha->SetVlrdesconto(Valor);
            lista->Adicionar(linha);
            total += Valor;
        };
        for (const TGrupoAtacado& g : grupos) {
            const auto doGrupo = [&](const std::pair<std::shared_ptr<TItem>, QString>& P) {
                return P.first->GetProduto()->GetCodprod() == g.CodProd && P.second == g.CodGrade;
            };
            if (g.Multiplo > 0) {
                // Only full packages count. With a multiple of 12 and 27 units there are 2
                // packages, so 24 units earn the discount. Rounding first keeps a sum such as
                // 23.9999 from losing a package.
                const double pacotes = std::floor(std::round(g.Quantidade) / g.Multiplo);
                double restante = pacotes * g.Multiplo;
                if (restante <= 0)
                    continue;
                // Items use up the discounted units in the sale's order. With 24 to spread over
                // items of 10, 8 and 9, they get 10, 8 and 6; at 0.50 a unit that is 5.00, 4.00
                // and 3.00.
                for (const auto& p : participantes) {
                    if (restante <= 0)
                        break;
                    if (!doGrupo(p))
                        continue;
                    const TItem& item = *p.first;
                    if (g.DescPerc)
                        PAdicionaDescontoAtacadoPerc(true, item, g.CodGrade, restante, g.ValorDescPerc, *lista);
                    else
                        linhaEmValor(item, g.CodGrade,
                                     TFuncoes::Arredondar(2, g.DescUnit * std::min(restante, item.GetQuantidade())));
                    restante -= item.GetQuantidade();
                }
            } else if (g.QtMinima > 0 && g.Quantidade - g.QtMinima > -kToleranciaAtacado) {
                for (const auto& p : participantes) {
                    if (!doGrupo(p))
                        continue;
                    // With Parcial false the remaining quantity is ignored, so the 0 has no
                    // effect.
                    if (g.DescPerc)
                        PAdicionaDescontoAtacadoPerc(false, *p.first, g.CodGrade, 0, g.ValorDescPerc, *lista);
                    else
                        linhaEmValor(*p.first, g.CodGrade, TFuncoes::Arredondar(2, g.DescUnit * p.first->GetQuantidade()));
                }
            }
        }
        // Rows by percentage value themselves: the total is the list's.
        total = lista->TotalDesconto();
        // Under this operation setting the rows just built are discarded and the cleared values
        // stand.
        if (m_.CdOperc() && m_.CdOperc()->GetTransfentrefiliais() == 1)
            return;
        // The sale's header, the discount rules and the row list must agree, so all three are set
        // together from one total.
        if (venda.vCabecalho)
            venda.vCabecalho->SetDescontoAtacado(total);
        m_.RegrasItem().Descontos().DefinirValorDescontoAtacado(total);
        venda.SetValoresDescontoAtacado(lista);
    } catch (const EMovanta& e) {
        // Rethrown with the class name after the message, since the original type is lost in the
        // new exception.
        throw Exception(e.Message() + QStringLiteral("\r") + QString::fromLatin1(e.ClassName()));
    }
}
