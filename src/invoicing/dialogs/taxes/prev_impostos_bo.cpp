/*
 * Builds the tax preview of one item at a time from a sale whose taxes are already on its items.
 * Mostra moves the stored position, then fills a list of named values: one set for a service,
 * another for goods. Both sets mix the item's own taxes with totals of the whole sale, which are
 * the same whichever item is on view. The position lasts between calls, so browsing should open
 * with Nenhuma.
 */
#include "invoicing/dialogs/taxes/prev_impostos_bo.h"

#include "core/funcoes/message_util.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/grades/grade_dao.h"

namespace prevImpostosDetalhe {

// "Aliquota", "Base" and "Valor" of one tax, named Prefixo + the part.
template <class T>
void tributoPrevisao(QList<QPair<QString, double>>& Valores, const QString& Prefixo, const T* Tributo)
{
    // A tax the item does not have still yields its three entries, with zeros, so the fields that
    // show them are always given a value.
    Valores.append({Prefixo + QStringLiteral("Aliquota"), Tributo ? Tributo->GetAliquota() : 0});
    Valores.append({Prefixo + QStringLiteral("Base"), Tributo ? Tributo->GetBase() : 0});
    Valores.append({Prefixo + QStringLiteral("Valor"), Tributo ? Tributo->GetValor() : 0});
}

}  // namespace prevImpostosDetalhe

using namespace prevImpostosDetalhe;

QString TPrevImpostosBO::grade(const QString& CodGrade)
{
    QString descricao;
    grades::TGradeDaoImpl(conexao_).RetornarDescricao(CodGrade, descricao);
    // Follows the "code - description" form of the fixed text used for items without a grid. If no
    // description is filled in, the code and the dash remain.
    return CodGrade + QStringLiteral(" - ") + descricao.trimmed();
}

std::optional<TPrevisaoItem> TPrevImpostosBO::Mostra(TDirecao Direcao)
{
    // A sale without an item list is treated like an empty one, and the position is left as it
    // was.
    const int total = venda_.vItens ? venda_.vItens->Count() : 0;
    if (total == 0) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Nenhum item encontrado na venda."));
        return std::nullopt;
    }
    // With 3 items, Anterior from position 0 goes to 2 and Proximo from 2 goes to 0. The position
    // comes from the previous call, so if items were removed since then, start again with Nenhuma.
    switch (Direcao) {
    case TDirecao::Nenhuma:
        posicao_ = 0;
        break;
    case TDirecao::Anterior:
        posicao_ = posicao_ - 1 < 0 ? total - 1 : posicao_ - 1;
        break;
    case TDirecao::Proximo:
        posicao_ = posicao_ + 1 >= total ? 0 : posicao_ + 1;
        break;
    }
    TItem& item = *venda_.vItens->Itens().at(posicao_);
    const auto& produto = item.GetProduto();
    TPrevisaoItem r;
    r.Posicao = posicao_;
    // An item without a product counts as goods and shows an empty code.
    r.Servico = produto && produto->GetTipoprod() == QLatin1String("S");
    r.CodProd = produto ? produto->GetCodprod() : QString();
    // The item must already carry its tax object here; only the individual taxes inside it may be
    // absent.
    const TImposto& imp = *item.GetImpostos();
    auto& v = r.Valores;
    if (r.Servico) {
        tributoPrevisao(v, QStringLiteral("ISS."), imp.GetISS());
        tributoPrevisao(v, QStringLiteral("IRRF."), imp.GetIRRF());
        tributoPrevisao(v, QStringLiteral("INSS."), imp.GetINSS());
        tributoPrevisao(v, QStringLiteral("CSLL."), imp.GetCSLL());
        tributoPrevisao(v, QStringLiteral("PIS."), imp.GetPIS());
        tributoPrevisao(v, QStringLiteral("COFINS."), imp.GetCOFINS());
        // These two belong to the sale, not to the item. The service set ends here, with Grade
        // left empty.
        v.append({QStringLiteral("TotalNFSe"), venda_.TotalNFSe});
        v.append({QStringLiteral("TotalRetencoes"), venda_.GetTotalRetencoesServico()});
        return r;
    }
    const int tipoEstoque = produto ? produto->GetTipoEstoque() : 0;
    // The grid is looked up only for stock kinds 2 to 5 that also have a variation on the item;
    // the rest show the standard grid without a query.
    r.Grade = tipoEstoque >= 2 && tipoEstoque <= 5 && item.GetEstoqueVariacao()
                  ? grade(item.GetEstoqueVariacao()->Codgrade())
                  : QStringLiteral("0000 - GRADE PADRÃO");
    // Unlike the taxes written through tributoPrevisao, an absent ICMS adds no entries at all, so
    // a reader of Valores must cope with these names missing.
    if (const TICMS* icms = imp.GetICMS()) {
        v.append({QStringLiteral("ICMS.Aliquota"), icms->GetAliquota()});
        v.append({QStringLiteral("ICMS.Base"), icms->GetBase()});
        v.append({QStringLiteral("ICMS.Valor"), icms->GetValor()});
        v.append({QStringLiteral("ICMS.BasePerc"), icms->GetBasePerc()});
        v.append({QStringLiteral("ICMS.Frete"), icms->GetFrete()});
        // The same amount appears again as ICMSReduzido.Valor, just as ICMSReduzido.Aliquota
        // repeats ICMS.Aliquota; a change to one of a pair should consider the other.
        v.append({QStringLiteral("ICMS.Dispens"), icms->GetValorICMSReducao()});
        v.append({QStringLiteral("AprovCredito.Aliquota"), icms->GetAliquotaAprovCreditoICMS()});
        v.append({QStringLiteral("AprovCredito.Base"), icms->GetBaseAprovCreditoICMS()});
        v.append({QStringLiteral("AprovCredito.Valor"), icms->GetVlrAprovCreditoICMS()});
        v.append({QStringLiteral("ICMSST.Aliquota"), icms->GetAliquotaICMSST()});
        v.append({QStringLiteral("ICMSST.Base"), icms->GetBaseICMSST()});
        v.append({QStringLiteral("ICMSST.PercBase"), icms->GetBasePercICMSST()});
        v.append({QStringLiteral("ICMSST.Valor"), icms->GetValorICMSST()});
        v.append({QStringLiteral("ICMSReduzido.Aliquota"), icms->GetAliquota()});
        v.append({QStringLiteral("ICMSReduzido.Base"), icms->GetBaseICMSReducao()});
        v.append({QStringLiteral("ICMSReduzido.PercBase"), icms->GetPercReducaoBase()});
        v.append({QStringLiteral("ICMSReduzido.Valor"), icms->GetValorICMSReducao()});
    }
    tributoPrevisao(v, QStringLiteral("IPI."), imp.GetIPI());
    tributoPrevisao(v, QStringLiteral("PIS."), imp.GetPIS());
    tributoPrevisao(v, QStringLiteral("COFINS."), imp.GetCOFINS());
    // The item's share of amounts spread over the sale, followed by the invoice total of the whole
    // sale.
    v.append({QStringLiteral("Rateios.Desconto"), item.GetDescontoRateado()});
    v.append({QStringLiteral("Rateios.Frete"), item.GetFreteRateado()});
    v.append({QStringLiteral("Rateios.Outras"), item.GetOutrasDespRateado()});
    v.append({QStringLiteral("Rateios.Seguro"), item.GetSeguroRateado()});
    v.append({QStringLiteral("TotalNF"), venda_.TotalNF});
    return r;
}
