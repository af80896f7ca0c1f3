/*
 * Splits the header's discount, freight, other expenses, insurance, AFRMM and ISS deduction among
 * the items, in proportion to their net values, and writes the shares into the items for the tax
 * steps to read. RatearValores takes one snapshot of the totals and runs the six routines over it;
 * a routine called alone builds its own through totaisDoRateio. A share is first rounded or cut to
 * cents, then one or more items are adjusted to bring the sum back to the target. No item ends
 * with a negative share.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "core/funcoes/excecao.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <QHash>
#include <functional>

// Each routine spreads one header amount over the items and lets one item
// absorb the rounding difference. Cancelled items take no part: they get no
// share and count in no total, so the last item that takes part is the one
// that absorbs the difference.

namespace rateioImpostos {

// Differences up to this size count as floating-point noise; it is well under a cent, so a real
// cent is still noticed.
constexpr double kTolerancia = 0.001;

double R(double Valor)
{
    return FArredonda(2, Valor);
}

double T(double Valor)
{
    return FTruncaDecimais(2, Valor);
}

double RF(double Valor)
{
    return FArredondaFormato(2, Valor);
}

bool cancelado(const TItem& Item)
{
    return Item.GetStatus() == tsCancelado;
}

// An item without a product counts as goods.
bool servico(const TItem& Item)
{
    return Item.GetProduto() && Item.GetProduto()->GetTipoprod() == QLatin1String("S");
}

}  // namespace rateioImpostos

// The totals of the document a share is measured against: every item with
// its plain value, and the goods with their values rounded or cut; and
// each item's net value (the rounding routines are not cheap).
struct TotaisDoRateio {
    double todos = 0;
    // Each item is rounded or cut before it is added: two goods of 10.006 give 20.02 in this total
    // and 20.00 in the truncated one.
    double mercadoriasArredondado = 0;
    double mercadoriasTruncado = 0;
    double totalVenda = 0;
    // Keyed by the item's address, so it is valid only while the same item objects live.
    QHash<const TItem*, double> liquidos;
};

// The sale's address tells totaisDoRateio whether the snapshot belongs to the sale it is asked
// about.
struct TImpostoBO::RodadaRateio {
    const TVenda* venda = nullptr;
    std::shared_ptr<TotaisDoRateio> totais;
};

namespace rateioImpostos {

using TotaisRateio = TotaisDoRateio;

TotaisRateio totaisRateio(const TVenda& Venda)
{
    TotaisRateio t;
    t.totalVenda = Venda.vItens->RetornaTotal();
    t.liquidos.reserve(Venda.vItens->Count());
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        if (cancelado(*item))
            continue;
        t.liquidos.insert(item.get(), item->GetTotalLiquido());
        // The discount is per unit and the addition per line: price 10, discount 1, quantity 3 and
        // addition 2 give 29.
        const double valor = (item->GetPrecoVenda() - item->GetDesconto()) * item->GetQuantidade() + item->GetAcrescimo();
        t.todos += valor;
        if (!servico(*item)) {
            t.mercadoriasArredondado += R(valor);
            t.mercadoriasTruncado += T(valor);
        }
    }
    return t;
}

double liquido(const TItem& Item, const TotaisRateio& Totais)
{
    const auto it = Totais.liquidos.constFind(&Item);
    // An item that is not in the snapshot, such as a cancelled one, has its net value computed on
    // the spot.
    return it != Totais.liquidos.constEnd() ? *it : Item.GetTotalLiquido();
}

// The item's net value as a percentage of the chosen total: 25 in a total of 200 gives 12.5. The
// item's own truncation setting picks between the two goods totals. A total of 0 or less gives 0,
// which avoids the division.
double percentual(const TItem& Item, const TotaisRateio& Totais, bool TodosItens)
{
    const double total = TodosItens ? Totais.todos
                                    : (Item.GetTruncaValorItem() ? Totais.mercadoriasTruncado : Totais.mercadoriasArredondado);
    return total > 0 ? liquido(Item, Totais) / total * 100 : 0;
}

// The items that take part in a routine, in list order: not cancelled, and
// of the kind the routine spreads over. Cancelled items get their share
// cleared by Zerar.
QList<TItem*> participantes(const TVenda& Venda, const std::function<bool(const TItem&)>& Tipo,
                            const std::function<void(TItem&)>& Zerar)
{
    QList<TItem*> itens;
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        // Items of the other kind are left out altogether, so any share they hold stays as it is.
        if (!Tipo(*item))
            continue;
        if (cancelado(*item))
            Zerar(*item);
        else
            itens.append(item.get());
    }
    return itens;
}

bool todos(const TItem&)
{
    return true;
}

bool mercadoria(const TItem& Item)
{
    return !servico(Item);
}

void comPrefixo(const char* Prefixo, const std::function<void()>& Rotina)
{
    try {
        Rotina();
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(Prefixo) + QStringLiteral("\rMotivo: ") + MensagemDe(e));
    }
}

// Insurance and AFRMM: the shares rounded, the last goods item absorbs the
// sum of the unrounded shares less the sum of the written ones.
void ratearComoSeguro(TVenda& Venda, const TotaisRateio& totais, double Valor,
                      const std::function<void(TItem&, double)>& Gravar, const std::function<double(TItem&)>& Ler)
{
    const QList<TItem*> itens = participantes(Venda, mercadoria, [&](TItem& i) { Gravar(i, 0); });
    double somaBruta = 0;
    double soma = 0;
    for (TItem* item : itens) {
        const double bruto = Valor * percentual(*item, totais, false) / 100;
        Gravar(*item, R(bruto));
        somaBruta += bruto;
        soma += Ler(*item);
    }
    if (itens.isEmpty())
        return;
    TItem& ultimo = *itens.last();
    // Spreading 10.00 over three equal goods writes 3.33 three times, 9.99 in all, and the last
    // one becomes 3.34. The sum is read back through Ler, so it counts what the item really
    // stored.
    if (somaBruta != soma)
        Gravar(ultimo, Ler(ultimo) + (somaBruta - soma));
    if (Ler(ultimo) < 0)
        Gravar(ultimo, 0);
}

}  // namespace rateioImpostos

// Outside a round the reference points into Local, so the caller must keep that pointer alive for
// as long as it uses the totals.
const TotaisDoRateio& TImpostoBO::totaisDoRateio(const TVenda& Venda, std::shared_ptr<TotaisDoRateio>& Local)
{
    if (rodadaRateio_ && rodadaRateio_->venda == &Venda)
        return *rodadaRateio_->totais;
    Local = std::make_shared<TotaisDoRateio>(rateioImpostos::totaisRateio(Venda));
    return *Local;
}

void TImpostoBO::RatearValores(TVenda& Venda, bool RatearOutras)
{
    if (!Venda.vItens)
        return;
    // The items' values do not change while the six routines run.
    rodadaRateio_ = std::make_shared<RodadaRateio>();
    rodadaRateio_->venda = &Venda;
    rodadaRateio_->totais = std::make_shared<TotaisDoRateio>(rateioImpostos::totaisRateio(Venda));
    // The destructor drops the snapshot even when a routine throws; otherwise a later call for the
    // same sale would work with old totals.
    struct Fim {
        std::shared_ptr<RodadaRateio>& r;
        ~Fim() { r.reset(); }
    } fim{rodadaRateio_};
    RatearDescontoCabecalho(Venda);
    RatearFrete(Venda);
    RatearOutrasDespesas(Venda, RatearOutras);
    RatearSeguro(Venda);
    RatearAFRMM(Venda);
    RatearDeducaoBaseISS(Venda);
}

// Each call adds up the whole sale again without using the snapshot, so calling it in a loop over
// the items costs a full pass per item.
double TImpostoBO::RetornaPercentualRateio(TItem& Item, bool TodosItens)
{
    double resultado = 0;
    rateioImpostos::comPrefixo("Ocorreu um erro ao retornar o percentual de rateio:", [&] {
        if (!Item.GetVenda() || !Item.GetVenda()->vItens)
            return;
        resultado = rateioImpostos::percentual(Item, rateioImpostos::totaisRateio(*Item.GetVenda()), TodosItens);
    });
    return resultado;
}

void TImpostoBO::RatearDescontoCabecalho(TVenda& Venda)
{
    rateioImpostos::comPrefixo("Ocorreu um erro ao ratear o desconto do cabeçalho nos itens:", [&] {
        const TPedidoc& cab = *Venda.vCabecalho;
        std::shared_ptr<TotaisDoRateio> local;
        const TotaisDoRateio& totais = totaisDoRateio(Venda, local);
        const QList<TItem*> itens = rateioImpostos::participantes(Venda, rateioImpostos::todos, [](TItem& i) { i.SetDescontoRateado(0); });
        const double perc = cab.GetDescontoperc();
        const double valor = cab.GetDescontovlr();
        // G is the target of the percentage part and D the target of the whole discount; PS and S
        // are the sums reached so far against each.
        const double G = rateioImpostos::T(perc * totais.totalVenda / 100);
        const double D = valor + G;
        double PS = 0;
        double S = 0;
        for (TItem* item : itens) {
            const bool ultimo = item == itens.last();
            const double liquido = rateioImpostos::liquido(*item, totais);
            const double V = valor * rateioImpostos::percentual(*item, totais, true) / 100;
            double H = rateioImpostos::T(perc * liquido / 100);
            PS += H;
            // With 10 percent on nets of 33.35, 33.34 and 33.31, the cut shares are 3.33 each and
            // PS is 9.99 against a G of 10.00, so the last item gets 3.34. An earlier item is
            // corrected too, as soon as PS has passed G.
            if (ultimo || PS - G > rateioImpostos::kTolerancia) {
                if (qAbs(G - PS) > rateioImpostos::kTolerancia) {
                    H = (G - PS) + rateioImpostos::RF(H);
                    // A corrected share larger than the item's net value is given up for the
                    // item's own cut share; what is missing is left to the steps below.
                    if (H - liquido > rateioImpostos::kTolerancia)
                        H = rateioImpostos::T(perc * liquido / 100);
                    else
                        PS += rateioImpostos::RF(G - PS);
                }
                if (H < 0)
                    H = 0;
            }
            item->SetDescontoRateado(rateioImpostos::R(V + H));
            S += item->GetDescontoRateado();
            if (ultimo || S - D > rateioImpostos::kTolerancia) {
                const double diferenca = rateioImpostos::R(D - S);
                // The second correction works on the written total, percentage and fixed value
                // together, and is made only if the item still keeps a positive net value
                // afterwards.
                if (qAbs(S - D) > rateioImpostos::kTolerancia && liquido - (diferenca + item->GetDescontoRateado()) > rateioImpostos::kTolerancia) {
                    item->SetDescontoRateado(item->GetDescontoRateado() + diferenca);
                    S += diferenca;
                }
            }
            if (item->GetDescontoRateado() < 0)
                item->SetDescontoRateado(0);
        }
        // Whatever is still missing goes whole to the first item with room for it. If none has
        // room, the amount stays unassigned.
        if (D - S > rateioImpostos::kTolerancia) {
            for (TItem* item : itens) {
                if (rateioImpostos::liquido(*item, totais) >= (D - S) + item->GetDescontoRateado()) {
                    item->SetDescontoRateado((D - S) + item->GetDescontoRateado());
                    break;
                }
            }
        }
    });
}

void TImpostoBO::RatearFrete(TVenda& Venda)
{
    rateioImpostos::comPrefixo("Ocorreu um erro ao ratear frete entre os itens:", [&] {
        const double frete = Venda.vCabecalho->GetFrete();
        std::shared_ptr<TotaisDoRateio> local;
        const TotaisDoRateio& totais = totaisDoRateio(Venda, local);
        const QList<TItem*> itens = rateioImpostos::participantes(Venda, rateioImpostos::mercadoria, [](TItem& i) { i.SetFreteRateado(0); });
        double S = 0;
        for (TItem* item : itens) {
            item->SetFreteRateado(rateioImpostos::R(frete * rateioImpostos::percentual(*item, totais, false) / 100));
            S += item->GetFreteRateado();
            // Freight of 0.03 over five equal goods rounds to 0.01 each. The fourth lifts S to
            // 0.04, so its share is cut to 0 and S returns to 0.03; the fifth, being the last, is
            // cut the same way.
            if (item == itens.last() || S > frete) {
                if (frete != S)
                    item->SetFreteRateado(rateioImpostos::R(frete - S + item->GetFreteRateado()));
                S += rateioImpostos::R(frete - S);
            }
            if (item->GetFreteRateado() < 0)
                item->SetFreteRateado(0);
        }
    });
}

void TImpostoBO::RatearOutrasDespesas(TVenda& Venda, bool RatearOutras)
{
    rateioImpostos::comPrefixo("Ocorreu um erro ao ratear as outras despesas entre os itens:", [&] {
        const double O = Venda.vCabecalho->GetOutrasdespesas();
        std::shared_ptr<TotaisDoRateio> local;
        const TotaisDoRateio& totais = totaisDoRateio(Venda, local);
        const QList<TItem*> itens = rateioImpostos::participantes(Venda, rateioImpostos::mercadoria, [](TItem& i) { i.SetOutrasDespRateado(0); });
        const auto bruto = [&](const TItem& i) { return O * rateioImpostos::percentual(i, totais, false) / 100; };
        double RS = 0;
        double S = 0;
        for (TItem* item : itens) {
            const double b = bruto(*item);
            item->SetOutrasDespRateado(rateioImpostos::R(b));
            RS += b;
            S += item->GetOutrasDespRateado();
            // The target here is RS, the sum of the unrounded shares. The last item absorbs the
            // difference only if its share stays above 0; an excess it cannot take is left to the
            // passes below.
            if (item == itens.last() && qAbs(S - RS) > rateioImpostos::kTolerancia && RS - S + item->GetOutrasDespRateado() > 0) {
                item->SetOutrasDespRateado(RS - S + item->GetOutrasDespRateado());
                S += rateioImpostos::R(RS - S);
            }
            if (item->GetOutrasDespRateado() < 0)
                item->SetOutrasDespRateado(0);
        }
        // Looks for the first item whose share can give up the whole excess by itself and stops
        // there.
        if (S - RS > rateioImpostos::kTolerancia) {
            for (TItem* item : itens) {
                item->SetOutrasDespRateado(rateioImpostos::R(bruto(*item)));
                if (RS - S + item->GetOutrasDespRateado() >= 0) {
                    item->SetOutrasDespRateado(RS - S + item->GetOutrasDespRateado());
                    S = RS;
                    break;
                }
            }
        }
        // When asked for, the excess is collected from several items, from the last backwards:
        // with 0.02 to remove and shares of 0.01, the last two both become 0.
        if (RatearOutras && S - RS > rateioImpostos::kTolerancia) {
            double E = S - RS;
            for (auto it = itens.crbegin(); it != itens.crend() && qAbs(E) > rateioImpostos::kTolerancia; ++it) {
                TItem& item = **it;
                if (item.GetOutrasDespRateado() < E) {
                    E -= item.GetOutrasDespRateado();
                    item.SetOutrasDespRateado(0);
                } else {
                    item.SetOutrasDespRateado(item.GetOutrasDespRateado() - E);
                    E = 0;
                }
            }
        }
        // The item's own expenses are added after the balancing, so they do not disturb the sums.
        // The share is rewritten at the start of each run, so a repeated run does not add them
        // twice.
        for (TItem* item : itens)
            if (item->GetOutrasDespesasItem() > rateioImpostos::kTolerancia)
                item->SetOutrasDespRateado(item->GetOutrasDespRateado() + item->GetOutrasDespesasItem());
    });
}

void TImpostoBO::RatearSeguro(TVenda& Venda)
{
    rateioImpostos::comPrefixo("Ocorreu um erro ao ratear o seguro entre os itens:", [&] {
        std::shared_ptr<TotaisDoRateio> local;
        rateioImpostos::ratearComoSeguro(
            Venda, totaisDoRateio(Venda, local), Venda.vCabecalho->GetSeguro(), [](TItem& i, double v) { i.SetSeguroRateado(v); },
            [](TItem& i) { return i.GetSeguroRateado(); });
    });
}

void TImpostoBO::RatearAFRMM(TVenda& Venda)
{
    rateioImpostos::comPrefixo("Ocorreu um erro ao ratear o afrmm entre os itens:", [&] {
        auto* nf = dynamic_cast<TVendaNF*>(&Venda);
        const double afrmm = nf ? nf->GetInfoImportacaoNFE()->ValorAFRMM : 0;
        // A sale that is not a TVendaNF counts as 0 here; the items' AFRMM is then left as it
        // stands.
        if (afrmm <= 0)
            return;
        std::shared_ptr<TotaisDoRateio> local;
        rateioImpostos::ratearComoSeguro(
            Venda, totaisDoRateio(Venda, local), afrmm, [](TItem& i, double v) { i.GetImpostos()->GetII()->SetAFRMM(v); },
            [](TItem& i) { return i.GetImpostos()->GetII()->GetAFRMM(); });
    });
}

void TImpostoBO::RatearDeducaoBaseISS(TVenda& Venda)
{
    rateioImpostos::comPrefixo("Ocorreu um erro ao ratear a deducao da base do iss entre os itens:", [&] {
        auto* nf = dynamic_cast<TVendaNF*>(&Venda);
        const double D = nf ? nf->VlrDeducaoBaseIss : 0;
        const auto gravar = [](TItem& i, double v) { i.GetImpostos()->GetISS()->SetVlrDeducaoBase(v); };
        const QList<TItem*> itens = rateioImpostos::participantes(Venda, rateioImpostos::servico, [&](TItem& i) { gravar(i, 0); });
        if (D <= 0) {
            for (TItem* item : itens)
                gravar(*item, 0);
            return;
        }
        // The share is measured against the goods total, as the other
        // routines' shares; the last service takes what is left.
        std::shared_ptr<TotaisDoRateio> local;
        const TotaisDoRateio& totais = totaisDoRateio(Venda, local);
        double S = 0;
        // In a document with services only, the goods total is 0 and so is each percentage; the
        // last service then takes the whole deduction.
        for (TItem* item : itens) {
            TISS& iss = *item->GetImpostos()->GetISS();
            iss.SetVlrDeducaoBase(rateioImpostos::R(rateioImpostos::percentual(*item, totais, false) * D / 100));
            S += iss.GetVlrDeducaoBase();
            if ((item == itens.last() || S > D) && D != S)
                iss.SetVlrDeducaoBase(rateioImpostos::R(D - S + iss.GetVlrDeducaoBase()));
            if (iss.GetVlrDeducaoBase() < 0)
                iss.SetVlrDeducaoBase(0);
        }
    });
}

// Rounds or cuts twice, before and after the deduction: 3 units at 1.999 make 5.997, which becomes
// 6.00 or 5.99 before the deduction comes off. The addition counts per unit here, while
// totaisRateio adds it once per line.
double TImpostoBO::CalcularValorItem(bool Truncar, double Quantidade, double Preco, double Desconto, double Acrescimo,
                                     double Deducao)
{
    const auto X = [Truncar](double v) { return Truncar ? rateioImpostos::T(v) : rateioImpostos::R(v); };
    return X(X((Preco - Desconto + Acrescimo) * Quantidade) - Deducao);
}

// The snapshot needs no clearing here, since RatearValores drops it before it returns.
void TImpostoBO::LimparCachesRateio()
{
}
