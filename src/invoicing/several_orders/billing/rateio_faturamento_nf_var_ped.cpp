// The apportionments of a billing of several orders on paper: the ICMS of
// the invoices of coupons and of the invoices recalculated, the freight and
// expenses, the totals and discounts spread over the items, and the items'
// shares kept after the commit.

#include "invoicing/several_orders/billing/faturamento_nf_var_ped.h"
#include "invoicing/several_orders/billing/apoio_faturamento_nf_var_ped.h"
#include "model/fiscal/complementos/complnf_dao.h"
#include "model/fiscal/notas/transpnf.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/negocio/ordem_servico.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/printing/linhas_formulario_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/cfop_tratamento.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/prdncadnf_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/impostos/motor/varios_pedidos_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condicao_pagamento_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pagamentos/formas/forma_cheque_dao.h"
#include "model/pagamentos/formas/forma_convenio_dao.h"
#include "model/pagamentos/formas/forma_financiamento_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/itens/descricoes/prdncad_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/leiaute_tabulacao.h"
#include "printing/layouts/linha_tabulacao.h"
#include "refdata/filiais/filiais_dao.h"
#include "refdata/financeiro/pericxa_dao.h"
#include "refdata/localidades/estados_dao.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <functional>
#include <limits>
#include <optional>

using namespace nfvarped_faturamento;

void TFaturamentoNfVarPed::PZeraIcmsNotaCupons(const QString& NumNf, const QString& Serie)
{
    QString cfop;
    motor_.PRetornaCFOPCupom(cfop);
    TNfsaidiDao(conexao_).ZeraIcmsCupons(dados_.CodEmpresa, NumNf, Serie, cfop);
    TNfsaidcDao(conexao_).ZeraIcms(dados_.CodEmpresa, NumNf, Serie);
}

void TFaturamentoNfVarPed::PRecalculaIcmsNota(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    // The items' part of the header's ICMS: their net value after every
    // discount spread over them, with the IPI that enters the base and the
    // reduced base apart. The ICMS of the freight and of the taxed other
    // expenses is the apportionment's, which runs next and adds it to the
    // items and to this header; it is not counted here.
    const TCdoperc& op = *operacao_;
    const bool reduzida = sim(op.GetIcmsbasereduzida());
    const bool despesaTributada = sim(op.GetOutrasdespesastributadas());
    const bool ipiSempre = sim(op.GetIpisemprebaseicm());
    const bool opIpi = sim(op.GetIpi());
    const bool ipiFrete = sim(op.GetIpiincidefrete());
    const std::vector<TConsultasFaturamentoNfVarPed::TItemIcmsNota> itens =
        TConsultasFaturamentoNfVarPed(conexao_).ItensIcmsNota(CodEmpresa, NumNf, Serie);
    // The same rows as the freight spread reads them, for the spread that
    // comes next: nothing writes the items between the two.
    std::vector<TItemRateioLido> rateio;
    struct TLinha {
        double Base, Aliq, AliqIpi, Total, Desconto;
    };
    std::vector<TLinha> linhas;
    double g = 0, od = 0, frete = 0;
    QString pessoa;
    for (const TConsultasFaturamentoNfVarPed::TItemIcmsNota& i : itens) {
        const double total = i.Quantidade * i.PrecoUnit;
        const double desconto = i.DescontoVlr * i.Quantidade +
                                i.Quantidade * (i.PrecoUnit - i.DescontoVlr) * i.DescontoPerc / 100 + i.DescRateado;
        if (linhas.empty()) {
            od = i.OutrasDespesas;
            frete = i.Frete;
            pessoa = i.PessoaFJ.trimmed();
        }
        linhas.push_back({i.BaseIcm, i.AliqIcm, i.AliqIpi, total, desconto});
        g += total;
        rateio.push_back({i.IdItem, i.TipoProd == QLatin1String("S"), i.Valor, i.TotalRateado, i.AliqIcm, i.BaseIcm,
                          i.AliqIpi});
    }
    // Without its header the invoice's items are not all here: the spread
    // reads them itself.
    const QString chaveRateio = CodEmpresa + QLatin1Char('|') + NumNf + QLatin1Char('|') + Serie;
    if (rateio.empty())
        itensRateioLidos_.remove(chaveRateio);
    else
        itensRateioLidos_.insert(chaveRateio, std::move(rateio));
    double icms = 0, base = 0, icmsReducao = 0, baseReducao = 0;
    for (const TLinha& l : linhas) {
        if (l.Base == 0 && l.Aliq == 0)
            continue;
        const double s = g > 0 ? l.Total / g : 1;
        const double liquido = l.Total - l.Desconto;
        double w = liquido * l.Base / 100;
        double r = reduzida && l.Base < 100 ? liquido * (100 - l.Base) / 100 : 0;
        if (l.Base > 0 && (ipiSempre || pessoa == QLatin1String("F"))) {
            const double taxa = opIpi ? l.AliqIpi / 100 : 0;
            double ipi = l.Total * taxa;
            if (despesaTributada)
                ipi += od * s * taxa;
            if (ipiFrete)
                ipi += frete * s * taxa;
            w += ipi;
            r += ipi;
        }
        icms += FArredondaFormato(2, w * l.Aliq / 100);
        base += w;
        if (reduzida) {
            icmsReducao += FArredondaFormato(2, r * l.Aliq / 100);
            baseReducao += r;
        }
    }
    TNfsaidcDao(conexao_).AtualizaIcms(CodEmpresa, NumNf, Serie, base, icms, baseReducao, icmsReducao);
}

void TFaturamentoNfVarPed::PRateiaFreteDespesas(double OutrasDespesas, double Frete)
{
    const TCdoperc& op = *operacao_;
    TRegrasRateioFrete regras;
    regras.FreteIcms = sim(op.GetFreteincideicms());
    regras.DespesaTributada = sim(op.GetOutrasdespesastributadas());
    regras.IpiFrete = sim(op.GetIpiincidefrete());
    regras.OpIpi = sim(op.GetIpi());
    regras.PorServico = dados_.UsaNFSe || dados_.ServicoEmFormulario;
    regras.Paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    regras.SoCupons = somenteCupons();
    regras.OutrasDespesas = OutrasDespesas;
    regras.Frete = Frete;
    // The rows the ICMS recount read are taken once, by this spread only.
    QHash<QString, std::vector<TItemRateioLido>> lidos;
    lidos.swap(itensRateioLidos_);
    TNfsaidcDao cabecalhos(conexao_);
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        if (!n.CodAtividade.isEmpty() && n.CodAtividade != QLatin1String("PRODUTO")) {
            cabecalhos.ZeraFreteDespesas(dados_.CodEmpresa, n.Nota, n.Serie);
            continue;
        }
        rateiaFreteDespesasNota(n, regras, lidos, cabecalhos);
    }
}

void TFaturamentoNfVarPed::rateiaFreteDespesasNota(const TNotaFaturamentoNfVarPed& n, const TRegrasRateioFrete& Regras,
                                                   QHash<QString, std::vector<TItemRateioLido>>& lidos,
                                                   TNfsaidcDao& cabecalhos)
{
    using TItem = TItemRateioLido;
    const bool freteIcms = Regras.FreteIcms;
    const bool despesaTributada = Regras.DespesaTributada;
    const bool ipiFrete = Regras.IpiFrete;
    const bool opIpi = Regras.OpIpi;
    const bool porServico = Regras.PorServico;
    const bool soCupons = Regras.SoCupons;
    const std::shared_ptr<const TParatlm>& paratlm = Regras.Paratlm;
    const double OutrasDespesas = Regras.OutrasDespesas;
    const double Frete = Regras.Frete;
    // The shares are taken per invoice and each item is updated by its
    // own key, so two grades of one product keep their own shares.
    std::vector<TItem> itens;
    const auto lido = lidos.find(dados_.CodEmpresa + QLatin1Char('|') + n.Nota + QLatin1Char('|') + n.Serie);
    if (lido != lidos.end()) {
        itens = std::move(*lido);
    } else {
        for (const TConsultasFaturamentoNfVarPed::TItemRateioNota& i :
             TConsultasFaturamentoNfVarPed(conexao_).ItensRateioNota(dados_.CodEmpresa, n.Nota, n.Serie))
            itens.push_back({i.IdItem, i.TipoProd == QLatin1String("S"), i.Valor, i.TotalRateado, i.AliqIcm,
                             i.BaseIcm, i.AliqIpi});
    }
    double servicos = 0, mercadorias = 0, tributados = 0, maiorAliq = 0;
    for (const TItem& i : itens) {
        if (i.Servico) {
            servicos += i.Valor;
        } else {
            mercadorias += i.Rateado;
            if (i.AliqIcm > 0 && i.BaseIcm > 0)
                tributados += i.Rateado;
        }
        maiorAliq = std::max(maiorAliq, i.AliqIcm);
    }
    double aliqEstado = -1;
    if (paratlm && !sim(paratlm->GetIcmsfretemaioraliquota()) && sim(paratlm->GetIcmsfreteestado()) &&
        motor_.Cabecalho().ClienteNota()) {
        if (const std::optional<double> aliquota =
                TEstadosDao(conexao_).AliquotaIcms(motor_.Cabecalho().ClienteNota()->GetEstado()))
            aliqEstado = *aliquota;
    }
    int ultimoBem = -1;
    for (size_t k = 0; k < itens.size(); ++k)
        if (!itens[k].Servico)
            ultimoBem = static_cast<int>(k);
    double somaF = 0, somaE = 0, somaF2 = 0, somaE2 = 0, somaF3 = 0, somaE3 = 0;
    double baseIcms = 0, icms = 0, baseIpi = 0, ipi = 0, ipiDespesa = 0, ipiFreteTotal = 0;
    // The items' statement is prepared once for the invoice.
    TNfsaidiDao itensNota(conexao_);
    for (size_t k = 0; k < itens.size(); ++k) {
        const TItem& i = itens[k];
        if (i.Servico) {
            itensNota.AtualizaPercRateioItem(dados_.CodEmpresa, n.Nota, n.Serie, i.Id,
                                             servicos > 0 ? i.Valor / servicos * 100 : 0.0);
            continue;
        }
        const bool ultimo = static_cast<int>(k) == ultimoBem;
        const double r = i.Rateado > 0 && mercadorias > 0 ? i.Rateado / mercadorias : 0;
        const double f = ultimo ? Frete - somaF : Frete * r;
        const double e = ultimo ? OutrasDespesas - somaE : FArredondaFormato(2, OutrasDespesas * r);
        somaF += f;
        somaE += e;
        double bFrete = 0, vFrete = 0, bDesp = 0, vDesp = 0;
        if (i.AliqIcm > 0 && i.BaseIcm > 0 && tributados > 0) {
            const double r2 = i.Rateado / tributados;
            const double f2 = ultimo ? Frete - somaF2 : Frete * r2;
            const double e2 = ultimo ? OutrasDespesas - somaE2 : OutrasDespesas * r2;
            somaF2 += f2;
            somaE2 += e2;
            double aliqFrete = i.AliqIcm;
            if (paratlm && sim(paratlm->GetIcmsfretemaioraliquota()))
                aliqFrete = maiorAliq;
            else if (aliqEstado >= 0)
                aliqFrete = aliqEstado;
            if (freteIcms) {
                bFrete = FArredonda(2, f2);
                vFrete = bFrete * aliqFrete / 100;
            }
            if (despesaTributada) {
                bDesp = FArredonda(2, e2);
                vDesp = bDesp * i.AliqIcm / 100;
            }
        }
        double ipiF = 0, ipiE = 0, bIpiF = 0, bIpiE = 0;
        if (opIpi && i.AliqIpi > 0) {
            const double f3 = ultimo ? Frete - somaF3 : Frete * r;
            const double e3 = ultimo ? OutrasDespesas - somaE3 : OutrasDespesas * r;
            somaF3 += f3;
            somaE3 += e3;
            // The IPI a line already carries for its own freight or
            // expenses is not added a second time.
            if (ipiFrete) {
                bIpiF = FArredonda(2, f3);
                if (!n.IpiFreteNasLinhas)
                    ipiF = bIpiF * i.AliqIpi / 100;
            }
            if (despesaTributada) {
                bIpiE = FArredonda(2, e3);
                if (!n.IpiDespesaNasLinhas)
                    ipiE = bIpiE * i.AliqIpi / 100;
            }
        }
        baseIcms += bFrete + bDesp;
        icms += vFrete + vDesp;
        baseIpi += bIpiF + bIpiE;
        ipi += ipiF + ipiE;
        ipiDespesa += ipiE;
        ipiFreteTotal += ipiF;
        // An item written with its shares at 0 and given nothing here
        // is left as it is.
        if (!porServico && bFrete + bDesp == 0 && vFrete + vDesp == 0 && ipiF + ipiE == 0 && n.Frete * r == 0 &&
            n.Despesa * r == 0 && n.Desconto * r == 0 && n.Seguro * r == 0 &&
            rateiosZerados_.contains(n.Nota + QLatin1Char('|') + n.Serie + QLatin1Char('|') + QString::number(i.Id)))
            continue;
        TNfsaidiDao::TRateioFreteItem rateio;
        if (porServico)
            rateio.PercRateio = r * 100;
        rateio.BaseIcms = bFrete + bDesp;
        rateio.Icms = vFrete + vDesp;
        rateio.Ipi = ipiF + ipiE;
        rateio.Frete = n.Frete * r;
        rateio.Despesas = n.Despesa * r;
        rateio.Desconto = n.Desconto * r;
        rateio.Seguro = n.Seguro * r;
        itensNota.SomaRateioFreteItem(dados_.CodEmpresa, n.Nota, n.Serie, i.Id, rateio);
    }
    double acrescimo = 0;
    if (!soCupons) {
        acrescimo = ipiDespesa + somaE + ipiFreteTotal;
        if (freteSomaNota(dados_.IndiceTipoFrete))
            acrescimo += somaF;
    }
    cabecalhos.SomaFreteDespesas(dados_.CodEmpresa, n.Nota, n.Serie,
                                 {somaF, somaE, baseIcms, icms, baseIpi, ipi, acrescimo});
    totalFaturado_ += acrescimo;
}

void TFaturamentoNfVarPed::PRateiaTotalItensNota(const QString& NumNf, const QString& Serie)
{
    TNfsaidiDao itens(conexao_);
    const double totalItens = itens.TotalLiquidoItens(dados_.CodEmpresa, NumNf, Serie);
    if (totalItens <= 0)
        return;
    const auto [totalNf, issRetido] = TNfsaidcDao(conexao_).TotalEIssRetido(dados_.CodEmpresa, NumNf, Serie);
    double totalCab = totalNf;
    if (!(dados_.UsaNFe && !dados_.UsaNFSe))
        totalCab += issRetido;
    itens.RateiaTotalItens(dados_.CodEmpresa, NumNf, Serie, totalCab / totalItens);
}

void TFaturamentoNfVarPed::PRateiaDescontoItensNota(const QString& NumNf, const QString& Serie)
{
    // The header discount spread over the items by their value, the cents
    // left over on the last item.
    const auto cab = TNfsaidcDao(conexao_).Descontos(dados_.CodEmpresa, NumNf, Serie);
    if (!cab)
        return;
    TNfsaidiDao itens(conexao_);
    const std::vector<std::pair<int, double>> valores = itens.ValoresItens(dados_.CodEmpresa, NumNf, Serie);
    double soma = 0;
    for (const auto& [id, valor] : valores)
        soma += valor;
    if (valores.empty() || soma <= 0)
        return;
    const double desconto = cab->first + FArredondaFormato(2, soma * cab->second / 100);
    std::vector<double> somenteValores;
    for (const auto& [id, valor] : valores)
        somenteValores.push_back(valor);
    const std::vector<double> partes = partesDoDesconto(desconto, somenteValores, soma);
    for (size_t i = 0; i < valores.size(); ++i) {
        const double parte = partes[i];
        itens.AtualizaDescontoItem(dados_.CodEmpresa, NumNf, Serie, valores[i].first, parte,
                                   valores[i].second - parte);
    }
}

QHash<size_t, std::pair<double, double>> TFaturamentoNfVarPed::rateiaDescontoPendentes()
{
    // The same figures as PRateiaDescontoItensNota from the stored rows: the
    // header's discount value is the invoice's (its percentage is never
    // written, so 0), and the items are those written now, in the order of
    // their ids.
    QHash<size_t, std::pair<double, double>> partes;
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        std::vector<size_t> indices;
        std::vector<double> valores;
        double soma = 0;
        for (size_t i = 0; i < itensPendentes_.size(); ++i) {
            const TItemPendente& item = itensPendentes_[i];
            if (item.Nota != n.Nota || item.Serie != n.Serie)
                continue;
            const double q = item.Item.Quantidade, p = item.Item.PrecoUnit;
            indices.push_back(i);
            valores.push_back(q * p);
            soma += valores.back();
        }
        if (valores.empty() || soma <= 0)
            continue;
        const double desconto = n.Desconto + FArredondaFormato(2, soma * 0.0 / 100);
        const std::vector<double> parte = partesDoDesconto(desconto, valores, soma);
        for (size_t i = 0; i < valores.size(); ++i)
            partes.insert(indices[i], {parte[i], valores[i] - parte[i]});
        descontosRateados_.insert(n.Nota + QLatin1Char('|') + n.Serie);
    }
    return partes;
}

QHash<QString, double> TFaturamentoNfVarPed::fatoresRateioPendentes() const
{
    // By invoice, the factor that turns an item's value into its share of
    // the invoice's value; only where every value is positive or zero and
    // their sum is positive, so the sum the database takes is positive too.
    QHash<QString, double> somas;
    QSet<QString> negativos;
    for (const TItemPendente& i : itensPendentes_) {
        const double q = i.Item.Quantidade, p = i.Item.PrecoUnit;
        const QString nota = i.Nota + QLatin1Char('|') + i.Serie;
        if (q * p < 0)
            negativos.insert(nota);
        somas[nota] += q * p;
    }
    QHash<QString, double> fatores;
    for (auto s = somas.constBegin(); s != somas.constEnd(); ++s)
        if (s.value() > 0 && !negativos.contains(s.key()))
            fatores.insert(s.key(), 100.0 / s.value());
    return fatores;
}

void TFaturamentoNfVarPed::PGravaPercRateioItens()
{
    // Keyed by item: several items of one product each keep their own share.
    TNfsaidiDao itens(conexao_);
    for (const TNotaFaturamentoNfVarPed& n : notas_) {
        const double s = itens.TotalBrutoItens(dados_.CodEmpresa, n.Nota, n.Serie);
        if (s <= 0)
            continue;
        // The items mostly went in with this share already: only the others
        // are written.
        itens.GravaPercRateioItens(dados_.CodEmpresa, n.Nota, n.Serie, 100.0 / s);
    }
}
