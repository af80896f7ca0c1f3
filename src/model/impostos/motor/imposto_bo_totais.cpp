/*
 * Adds up the invoice total and the service-only total from taxes already computed on the items,
 * and fills in two results per item: the tax on self-employed freight and the approximate taxes.
 * Both totals skip cancelled items and run inside a wrapper that rewords failures. The per-item
 * methods write into the item's tax holders, where the sums of TVendaNF later read them. The
 * approximate taxes go through two lookup caches that are made on first use, shared by the items
 * that follow and kept until LimparCachesTotais drops them.
 */
#include "model/impostos/motor/imposto_bo.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"
#include "model/impostos/codigos/cargatrib_dao.h"
#include "model/impostos/codigos/classificacao/clasfisc.h"
#include "model/impostos/codigos/classificacao/clasfisc_dao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/fcp.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"

#include <QHash>
#include <functional>

struct TImpostoBO::CachesTotais {
    // An empty pointer: looked up, none found.
    QHash<QString, std::shared_ptr<TClasfisc>> clasfisc;
    // The key is company, type and code joined by a separator, as built in
    // TImpostoBO::cargaTributaria.
    QHash<QString, std::shared_ptr<TRegistroCargatrib>> cargaTributaria;
};

namespace totaisImpostos {

double R2(double Valor)
{
    return FArredonda(2, Valor);
}

bool cancelado(const TItem& Item)
{
    return Item.GetStatus() == tsCancelado;
}

bool ehServico(const TItem& Item)
{
    // An item without a product counts as no service, so the service total leaves it out.
    return Item.GetProduto() && Item.GetProduto()->GetTipoprod() == QLatin1String("S");
}

// Runs the total; any failure becomes the total's own message.
double total(const std::function<double()>& Calculo)
{
    try {
        return Calculo();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao calcular o total da NF de Serviço:\rMotivo: ") + MensagemDe(e));
    }
}

// The text read as an integer; 0 when it is not one.
int comoInteiro(const QString& Texto)
{
    bool ok = false;
    const int valor = Texto.trimmed().toInt(&ok);
    // The whole text has to be a number: "01012100" gives 1012100, while "0101.21.00" or an empty
    // text gives 0, and the lookup then runs with code 0.
    return ok ? valor : 0;
}

}  // namespace totaisImpostos

// Sums the items that are not cancelled, adds the header amounts, then applies the adjustments for
// operation, returned IPI and foreign trade in that order. Rounding happens once, on the final
// figure. SemDescontoAtacado leaves the wholesale discount of the header out of the deduction.
double TImpostoBO::RetornaTotalNF(TVendaNF& Venda, bool SemDescontoAtacado)
{
    return totaisImpostos::total([&] {
        const TPedidoc& pedido = *Venda.vCabecalho;
        double L = 0, D = 0, I = 0, S = 0, F = 0, R = 0;
        if (Venda.vItens) {
            // A cancelled item is no part of the invoice.
            for (const std::shared_ptr<TItem>& ptr : Venda.vItens->Itens()) {
                TItem& item = *ptr;
                if (totaisImpostos::cancelado(item))
                    continue;
                TImposto& impostos = *item.GetImpostos();
                L += item.GetTotalLiquido();
                D += item.GetDescontoRateado();
                I += impostos.GetIPI()->GetValor();
                S += impostos.GetICMS()->GetValorICMSST();
                F += impostos.GetICMS()->GetFCPST()->GetValor();
                R += impostos.GetICMS()->GetValorICMSDesonerado();
            }
        }
        // Freight type "3" keeps the freight out of the invoice total; CalcularFreteAutonomo taxes
        // that same type separately.
        const double frete = pedido.GetTipofrete() == QLatin1String("3") ? 0 : pedido.GetFrete();
        if (!SemDescontoAtacado && pedido.GetDescontoAtacado() > 0)
            D += pedido.GetDescontoAtacado();
        // With L 1000, D 100, I 50, S 30, F 2, other expenses 10, freight 20 and insurance 5, the
        // result is 1017.
        double resultado = L + I + S + pedido.GetOutrasdespesas() + frete + pedido.GetSeguro() - D + F;
        // The operation set on this object wins over the one of the order. With neither, the
        // relieved ICMS in R is not deducted.
        const TCdoperc* operacao = Cdoperc ? Cdoperc.get() : pedido.GetCdoperc().get();
        if (operacao && operacao->GetGeraicmsdesonerado() == 1)
            resultado -= R;
        if (InformaIPIOutrasDespesas && TSessao::get()->RetornaFilial()->GetUsaripi() == QLatin1String("S"))
            resultado += Venda.GetTotalIPIDevolucao();
        if (EhOperacaoExterior(Venda)) {
            const int c = Paranf->GetCalcbaseicmsimportacao();
            // Setting 8 adds neither import duty nor AFRMM, setting 11 adds the duty alone, and
            // the others start with both. Setting 4, for instance, ends up adding duty, AFRMM,
            // ICMS, PIS and COFINS.
            if (c != 8) {
                resultado += Venda.GetTotalII();
                if (c != 11)
                    resultado += Venda.GetTotalAFRMM();
            }
            if (c == 1 || c == 4 || c == 8)
                resultado += Venda.GetTotalICMS();
            if (c == 4)
                resultado += Venda.GetTotalPIS() + Venda.GetTotalCOFINS();
            // These settings assign instead of adding, so they must stay after the additions: the
            // freight, discounts and duties gathered above no longer count. Setting 7 below
            // likewise keeps just the net items plus IPI.
            if (c == 6 || c == 9)
                resultado = Venda.GetTotalBaseICMS();
            if (c == 7)
                resultado = L + I;
        }
        return totaisImpostos::R2(resultado);
    });
}

bool TImpostoBO::arredondamentoABNT(const TVendaNF& Venda) const
{
    // A missing Paranfse means ordinary rounding, and so does any note whose TipoNota is not 1.
    return Paranfse && Paranfse->GetUSAARREDONDAMENTOABNT() && Venda.TipoNota == 1;
}

// Takes each service item's value, subtracts the withheld taxes and accumulates the rest. ISS is
// withheld when both the branch and the customer call for it, while PIS, COFINS and CSLL depend on
// the customer alone. A missing customer therefore means that none of these four is withheld.
double TImpostoBO::RetornaTotalNFServico(TVendaNF& Venda)
{
    return totaisImpostos::total([&] {
        const bool abnt = arredondamentoABNT(Venda);
        const auto arredondar = [abnt](double v) { return abnt ? TFuncoes::ArredondarABNT(2, v, 0.00001) : totaisImpostos::R2(v); };
        const TCliente* cliente = Venda.vCabecalho ? Venda.vCabecalho->GetCliente().get() : nullptr;
        const bool retemIss = cliente && cliente->GetRetemiss() == QLatin1String("S");
        const bool retemPisCofins = cliente && cliente->GetRetempisconfis() == QLatin1String("S");
        const bool filialRetem = TSessao::get()->RetornaFilial()->GetGeraRetencaoISS() == 1;
        const bool issNoTotal = Paranf && Paranf->GetCalcularVlrISSTotalServicos() == 1;
        double resultado = 0;
        double issRetido = 0;
        if (Venda.vItens) {
            for (const std::shared_ptr<TItem>& ptr : Venda.vItens->Itens()) {
                TItem& item = *ptr;
                if (!totaisImpostos::ehServico(item) || totaisImpostos::cancelado(item))
                    continue;
                TImposto& impostos = *item.GetImpostos();
                double n = CalcularValorItem(item.GetTruncaValorItem(), item.GetQuantidade(), item.GetPrecoVenda(),
                                             item.GetDesconto(), item.GetAcrescimo(), item.GetDescontoRateado());
                n -= impostos.GetIRRF()->GetValor();
                if (filialRetem && retemIss) {
                    // In this mode the ISS is gathered unrounded and leaves the total in one piece
                    // after the loop; otherwise it is taken from each item.
                    if (issNoTotal)
                        issRetido += impostos.GetISS()->GetValor();
                    else
                        n -= impostos.GetISS()->GetValor();
                }
                if (retemPisCofins) {
                    n -= impostos.GetCSLL()->GetValor();
                    n -= impostos.GetPIS()->GetValor();
                    n -= impostos.GetCOFINS()->GetValor();
                }
                // A negative INSS is ignored, since subtracting it would raise the total.
                if (impostos.GetINSS()->GetValor() > 0)
                    n -= impostos.GetINSS()->GetValor();
                // The mode can move a cent. Take three items of 100.00 with ISS 1.004 each and
                // rounding to the nearest cent: item by item the running total goes 99.00, 198.00,
                // 297.00, while withholding the ISS once gives 300 - 3.01 = 296.99.
                resultado = issNoTotal ? resultado + n : totaisImpostos::R2(resultado + n);
            }
        }
        if (issNoTotal && filialRetem && retemIss)
            resultado -= arredondar(issRetido);
        return arredondar(resultado);
    });
}

// Sets the base and the tax of self-employed freight on the item's ICMS, from the freight share
// already spread to the item. The share must therefore be in place before this call.
void TImpostoBO::CalcularFreteAutonomo(TItem& Item)
{
    try {
        const TPedidoc& pedido = *Item.GetVenda()->vCabecalho;
        TICMS& icms = *Item.GetImpostos()->GetICMS();
        // Both fields are zeroed here so that a value from an earlier calculation does not survive
        // a change of freight type or parameter.
        if (pedido.GetTipofrete() != QLatin1String("3") || Paratlm->GetIcmsfretemaioraliquota() == QLatin1String("S")) {
            icms.SetFreteAutonomo(0);
            icms.SetBaseFreteAutonomo(0);
            return;
        }
        const TCliente* cliente = pedido.GetCliente().get();
        const TEstados* estadoCliente = cliente ? cliente->EstadoCliente.get() : nullptr;
        const QString ufFilial = pedido.GetFilial() ? pedido.GetFilial()->GetEstado() : QString();
        // The tax needs a customer whose state differs from that of the branch and has a positive
        // ICMS rate.
        if (!cliente || !estadoCliente || cliente->GetEstado() == ufFilial || estadoCliente->GetAliqicm() <= 0)
            return;
        const TProdutodetalhe* detalhe = Item.GetProduto() ? Item.GetProduto()->GetProdutodetalhe() : nullptr;
        const bool reduzida = detalhe && detalhe->GetReduzbcicmsfrete() == QLatin1String("S");
        // A product marked for reduction is taxed on 80% of its freight share: a share of 200
        // gives a base of 160, and a 12% rate then gives 19.20.
        icms.SetBaseFreteAutonomo(reduzida ? Item.GetFreteRateado() * 80 / 100 : Item.GetFreteRateado());
        icms.SetFreteAutonomo(estadoCliente->GetAliqicm() * icms.GetBaseFreteAutonomo() / 100);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao realizar o cálculo de frete para autônomo:\rMotivo: ") +
                        MensagemDe(e));
    }
}

// Expects cachesTotais_ to exist already, which CalcularTributosAproximados sees to. The row stays
// owned by the cache, so callers must not delete it or keep it past LimparCachesTotais. Returns
// null when no row was found.
const TRegistroCargatrib* TImpostoBO::cargaTributaria(const QString& CodEmpresa, const QString& Tipo, int Codigo)
{
    // The separator keeps neighbouring parts from running together: without it "AB" with "C" and
    // "A" with "BC" would share one key.
    const QString chave = CodEmpresa + QChar(0x1f) + Tipo + QChar(0x1f) + QString::number(Codigo);
    auto it = cachesTotais_->cargaTributaria.constFind(chave);
    if (it == cachesTotais_->cargaTributaria.constEnd())
        it = cachesTotais_->cargaTributaria.insert(
            chave, std::shared_ptr<TRegistroCargatrib>(TCargatribDao(Conexao).RetornarPorTipo(CodEmpresa, Tipo, Codigo)));
    return it->get();
}

// Finds the tax load row through the NCM code for goods or the NBS code for services, then writes
// the amounts and their source into the item. The result is false on each path, so the outcome is
// to be read from the item's fields.
bool TImpostoBO::CalcularTributosAproximados(TItem& Item)
{
    if (!Paranf || Paranf->GetCalctributoaprox() != QLatin1String("S"))
        return false;
    if (!cachesTotais_)
        cachesTotais_ = std::make_shared<CachesTotais>();
    const TProduto& produto = *Item.GetProduto();
    const TPedidoc& pedido = *Item.GetVenda()->vCabecalho;
    const QString codEmpresa = pedido.GetFilial() ? pedido.GetFilial()->GetCodempresa() : pedido.GetCodempresa();
    const TRegistroCargatrib* linha = nullptr;
    if (produto.GetTipoprod() != QLatin1String("S")) {
        auto it = cachesTotais_->clasfisc.constFind(produto.GetCodclasfis());
        // A failed lookup is stored too, so a code without a record costs one query and not one
        // per item.
        if (it == cachesTotais_->clasfisc.constEnd())
            it = cachesTotais_->clasfisc.insert(
                produto.GetCodclasfis(),
                std::shared_ptr<TClasfisc>(TClasfiscDao(Conexao).RetornarClasfisc(produto.GetCodclasfis())));
        if (const TClasfisc* clasfisc = it->get())
            linha = cargaTributaria(codEmpresa, QStringLiteral("P"), totaisImpostos::comoInteiro(clasfisc->GetCodigoncm()));
    } else {
        const TProdutodetalhe* detalhe = produto.GetProdutodetalhe();
        linha = cargaTributaria(codEmpresa, QStringLiteral("S"), totaisImpostos::comoInteiro(detalhe ? detalhe->GetCodigonbs() : QString()));
    }
    if (!linha)
        return false;
    const double base = Item.GetTotalLiquido() - Item.GetDescontoRateado();
    const QString cst = Item.GetImpostos()->GetICMS()->GetCST();
    // The first character of the CST picks the federal rate: 0, 3, 4 and 5 take the national one,
    // anything else the imported one. The empty check must come first because at(0) needs a
    // character.
    const bool nacional = !cst.isEmpty() && QStringLiteral("0345").contains(cst.at(0));
    TTribAproximados& trib = *Item.GetImpostos()->GetTributosAproximados();
    // The rates are percentages: net 1000 less a discount share of 100 gives a base of 900, and a
    // rate of 13.45 gives 121.05.
    trib.SetTributoFederal(base * ((nacional ? linha->GetAliqnac() : linha->GetAliqimp()) / 100));
    trib.SetTributoEstadual(base * (linha->GetEstadual() / 100));
    trib.SetTributoMunicipal(base * (linha->GetMunicipal() / 100));
    trib.SetChaveIBPT(linha->GetChave());
    trib.SetFonte(Paranf->GetFontetributoaprox());
    trib.SetVigenciaInicio(linha->GetVigenciaInicio());
    trib.SetVigenciaFim(linha->GetVigenciaFim());
    return false;
}

// Makes the next calculation read the tables again; nothing else here refreshes a cached row, so a
// changed record stays unseen until this runs.
void TImpostoBO::LimparCachesTotais()
{
    cachesTotais_.reset();
}
