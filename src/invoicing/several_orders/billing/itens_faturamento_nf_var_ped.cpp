// The items of the invoices of a billing of several orders on paper: the
// walk-in descriptions of the orders, the product's taxes for the merged
// order, and the invoice items written from the accumulated lines.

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

namespace {

// The ST base and value of a line of Q units at P (D its discount, Ipi its
// IPI, Rateado its apportioned total) under the product's outgoing ST: the
// discount leaves the base as the invoice settings say, the IPI enters it
// as the operation says, and a maximum sale price replaces the base (or
// takes the ST away when below the price).
std::pair<double, double> stDaLinhaFaturamento(const TMotorNfVarPed::TDadosSTSaida& St, const TCdoperc& Op, double Q,
                                               double P, double D, double Ipi, double Rateado)
{
    double bst = 0;
    double vst = 0;
    // Without a base percentage both results stay 0, even when a maximum sale price is set,
    // because that test sits inside this block.
    if (St.PercBase > 0) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        // Worked line: Q 10, P 5.00, D 2.00, Ipi 3.00, PercBase 150, PercIcms 18. With both
        // settings on, k is 50 - 2 + 3 = 51, the base 76.50 and the value 13.77. PercBase is
        // applied to the whole of k, so 150 means one and a half times the line.
        double k = Q * P - (paranf && sim(paranf->GetDescbaseicmsst()) ? D : 0);
        if (sim(Op.GetIpibasest()))
            k += Ipi;
        bst = St.PercBase * k / 100;
        if (bst > 0)
            vst = bst * St.PercIcms / 100;
        // This overwrites the figures above, so discount and IPI no longer count in the base. A
        // maximum equal to the price still keeps the ST; only a lower one clears it.
        if (St.PrecoMaxVenda > 0) {
            if (St.PrecoMaxVenda < P) {
                bst = 0;
                vst = 0;
            } else {
                bst = St.PrecoMaxVenda * Q;
                // The same rate on the apportioned total is taken off. With a maximum of 6.00, Q
                // 10, 18% and Rateado 48, the base is 60 and the value 10.80 - 8.64 = 2.16.
                vst = St.PrecoMaxVenda * Q * St.PercIcms / 100 - St.PercIcms * Rateado / 100;
            }
        }
        // Only the value is rounded here; the base goes back unrounded and the caller rounds it
        // when adding it to the invoice.
        vst = FArredonda(2, vst);
    }
    return {bst, vst};
}

}  // namespace

// Runs as a step of PGravaPedidoAgrupado, inside its transaction and after the items are inserted.
// It walks the altered descriptions and inserts one text per product under the new order's code.
void TFaturamentoNfVarPed::PGravaDescricoesAvulsasPedido(const QString& CodPedido)
{
    // Nothing is written unless the descriptions were loaded.
    if (!dados_.DescricoesCarregadas)
        return;
    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    const bool tresDescricoes = paranf && sim(paranf->GetProduto3descricoes());
    descricoesAlteradas([&](const TDescricaoAlteradaNfVarPed& d) {
        TPrdncadDao textos(conexao_);
        // The look-up by branch, order and product keeps a product that comes up again from
        // getting a second text. The callback answers true only when it inserted a row.
        if (textos.ExisteDoPedido51(dados_.CodEmpresa, CodPedido, d.CodProd))
            return false;
        // The joined text is the three descriptions run together with no separator, and stays a
        // null string when the setting is off.
        textos.InsereDescricaoAvulsa(dados_.CodEmpresa, CodPedido, d.CodProd, d.Descricao,
                                     tresDescricoes ? d.Descricao + d.Descricao2 + d.Descricao3 : QString(),
                                     d.Referencia);
        return true;
    });
}

IEtapasPedidoAgrupado::TImpostosProduto TFaturamentoNfVarPed::ImpostosProduto(const QString& CodProd)
{
    // The product's own rates as the register holds them.
    TImpostosProduto impostos;
    // A product the DAO doesn't find leaves the result at the type's initial values; no error is
    // raised.
    if (const auto produto = TProdutoDaoImpl(conexao_).AliqIpiECodTribut(CodProd)) {
        impostos.AliqIPI = produto->first;
        impostos.CST = produto->second;
    }
    return impostos;
}

// Works out one accumulated line's figures and sends them three ways: to the item of the invoice's
// tax document, to a row queued in itensPendentes_, and to the running totals in Nota and
// totalFaturado_. It inserts nothing itself; gravaItensPendentes does that later. operacao_ must
// be set and the invoice must already have its document, as both are dereferenced directly.
void TFaturamentoNfVarPed::PGravaItemNF(const TLinhaAcumuloNfVarPed& Linha, TNotaFaturamentoNfVarPed& Nota,
                                        double Rateio)
{
    const TCdoperc& op = *operacao_;
    documentoImpostos::TItemDocumento* itemDocumento = itemDocumentoDaLinha(Linha, Nota);
    // The invoice's document carries whether its ISS is withheld.
    FDocumentoDaNota(Nota.Nota, Nota.Serie)->RetemISS = retencaoISS_;
    const double q = Linha.Quantidade;
    // The unit price is derived back from the total: 100.00 over 3 gives 33.3333. Later figures
    // use q * p, here 99.9999, and not Linha.Total. A quantity of zero or less takes the total as
    // the price, which avoids dividing by zero.
    const double p = FArredondaFormato(4, q > 0 ? Linha.Total / q : Linha.Total);
    const double d = Linha.Desconto;
    const double f = Linha.Frete;
    const double a = Linha.Acrescimo;
    const bool soCupons = somenteCupons();
    double aliqIcm = 0;
    double basePerc = 0;
    // An operation without ICMS leaves rate and base at 0, except in a billing made only of
    // coupons, where a line that carries a rate keeps it.
    if (sim(op.GetIcms()) || (soCupons && Linha.AliqICM > 0)) {
        aliqIcm = Linha.AliqICM;
        basePerc = Linha.BaseICM;
    }
    double ipi = FArredondaFormato(2, q * p * Linha.AliqIPI / 100);
    // Only in this case does the line's IPI also cover its share of expenses and freight: expenses
    // of 20.00 at 10% add 2.00. The two flags record on the invoice that this IPI is already in
    // its lines. Once set by a line with a rate and a nonzero amount they stay set, so a later
    // line can't clear them.
    if (!dados_.UsaNFe && !dados_.UsaNFSe && !dados_.ServicoEmFormulario) {
        const bool comIpi = Linha.AliqIPI > 0;
        if (sim(op.GetOutrasdespesastributadas())) {
            ipi += FArredondaFormato(2, Linha.OutrasDespesas * Linha.AliqIPI / 100);
            Nota.IpiDespesaNasLinhas = Nota.IpiDespesaNasLinhas || (comIpi && Linha.OutrasDespesas != 0);
        }
        if (sim(op.GetIpiincidefrete())) {
            ipi += FArredondaFormato(2, f * Linha.AliqIPI / 100);
            Nota.IpiFreteNasLinhas = Nota.IpiFreteNasLinhas || (comIpi && f != 0);
        }
    }
    // IPI enters the ICMS base for a client registered as "F", or for any client when the
    // operation demands it. Without a client on the header only the operation decides.
    const bool ipiNaBase = (motor_.Cabecalho().ClienteNota() && motor_.Cabecalho().ClienteNota()->GetPessoa_fj() == QLatin1String("F")) ||
                           sim(op.GetIpisemprebaseicm());
    // Example: 10 units at 5.00, discount 2.00 and IPI 5.00 in the base give 53.00. With a base
    // percentage of 60, bicms is 31.80.
    const double baseBruta = q * p - d + (ipiNaBase ? ipi : 0);
    const double bicms = aliqIcm > 0 && basePerc > 0 ? FArredonda(2, baseBruta * basePerc / 100) : 0;
    const auto st = motor_.PDadosSubstTribSaida(Linha.CodProd, dados_.CodCliente);
    const bool ehServico = servico(Linha.CodProd);
    double aliqIss = 0;
    // Goods keep an ISS rate of 0, and everything about ISS further down depends on that rate
    // being above 0.
    if (ehServico) {
        const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
        // With this setting on, the rate is shown only when the billing withholds ISS; with it
        // off, or without parameters, the line's rate is used.
        if (!(paranf && sim(paranf->GetDestacaisssomenteretido())))
            aliqIss = Linha.AliqISS;
        else if (retencaoISS_)
            aliqIss = Linha.AliqISS;
        // The exemption comes last because it overrides both branches above.
        if (sim(op.GetIsencaoiss()))
            aliqIss = 0;
    }
    QString cfop;
    // The CSOSN takes part in the choice only for an NF-e of a billing marked Simples; otherwise
    // an empty text is passed and the choice rests on CodTribut and the operation's CFOP slots.
    TCFOPTratamento::RetornaCFOPOperacao(conexao_, Linha.CodProd, cfop,
                                         TPedidoAgrupadoNfVarPed::SlotsCfop(op.GetNop()),
                                         TPedidoAgrupadoNfVarPed::SlotsCfop(op.GetNop2()),
                                         dados_.UsaNFe && dados_.Simples ? Linha.CSOSN : QString(), Linha.CodTribut);
    // When the operation yields no CFOP, the one accumulated with the line is used.
    if (cfop.isEmpty())
        cfop = Linha.CFOP;
    const auto [bst, vst] = stDaLinhaFaturamento(st, op, q, p, d, ipi, Linha.TotalRateado);
    // A line may have no document item. The queued row is still built, with an empty CstPis.
    if (itemDocumento) {
        itemDocumento->SetQuantidade(q);
        itemDocumento->SetPrecoUnit(p);
        itemDocumento->SetDescontoVlr(0);
        itemDocumento->AliqIss = aliqIss;
        itemDocumento->SetVlrIcmsST(vst);
        itemDocumento->SetVlrBaseIcmsST(bst);
        const auto& cliente = motor_.Cabecalho().ClienteNota();
        // Withholding needs a client to be judged; without one it is false.
        itemDocumento->RetemPisCofins =
            cliente && consultasTributarias::FRetemPisCofins(op.GetTpoperacao().trimmed(), cliente->GetRetempisconfis().trimmed(),
                                       cliente->GetOptantesimples().trimmed(), cliente->GetCodsegmento().trimmed(),
                                       ehServico ? QStringLiteral("S") : QString(), conexao_);
    }
    // The reduction figures describe the share left out of the base. With 48.00 net of discount
    // and a base percentage of 60, 40% or 19.20 is left out, and at 18% that is 3.46. A percentage
    // of 100 or of 0 counts as no reduction.
    const bool reducao = sim(op.GetIcmsbasereduzida()) && basePerc < 100 && aliqIcm > 0 && basePerc > 0;
    const double biss = aliqIss > 0 ? q * p - d : 0;

    const bool opIpi = sim(op.GetIpi());
    TNfsaidiDao::TItemNfVarPed item;
    item.CodEmpresa = dados_.CodEmpresa;
    item.NumNf = Nota.Nota;
    item.Serie = Nota.Serie;
    item.CodProd = Linha.CodProd;
    item.CodGrade = Linha.CodGrade;
    item.CodTribut = Linha.CodTribut;
    item.Quantidade = q;
    item.PrecoUnit = p;
    item.AliqIpi = opIpi ? Linha.AliqIPI : 0.0;
    item.ValorIpi = opIpi ? ipi : 0.0;
    item.AliqIcm = aliqIcm;
    item.BaseIcm = basePerc;
    item.CodCsosn = Linha.CSOSN;
    item.VlrBaseIcms = aliqIcm > 0 ? FArredonda(2, baseBruta * basePerc / 100) : 0.0;
    // The item's ICMS is rounded once, from the unrounded base: 53.00 at 60% and 18% is 5.724,
    // stored as 5.72.
    item.VlrIcms = aliqIcm > 0 && basePerc > 0 ? FArredonda(2, baseBruta * basePerc / 100 * aliqIcm / 100) : 0.0;
    item.PercBaseIcms = basePerc;
    item.AliqIcmsReducao = reducao ? aliqIcm : 0.0;
    item.VlrBaseIcmsReducao = reducao ? FArredonda(2, (q * p - d) * (100 - basePerc) / 100) : 0.0;
    item.VlrIcmsReducao = reducao ? FArredonda(2, (q * p - d) * (100 - basePerc) / 100 * aliqIcm / 100) : 0.0;
    item.AliqIss = aliqIss;
    // Rateio arrives as a fraction, so 0.25 is held as 25. gravaItensPendentes replaces it when it
    // has a factor for the invoice.
    item.PercRateioItem = Rateio * 100;
    item.TotDescItem = d;
    item.CFOP = cfop;
    item.PercBaseST = st.PercBase;
    item.PercIcmsST = st.PercIcms;
    item.PercIvaST = st.PercIVA;
    item.PercBaseRedST = st.PercBaseRedST;
    item.VlrBaseIcmsST = bst;
    item.VlrIcmsST = vst;
    item.CstPis = itemDocumento ? itemDocumento->CstPis : QString();
    item.ValorIss = aliqIss / 100 * biss;
    item.ValorBaseIss = biss;
    item.Pagina = paginaItem_;
    // The counter lives on the invoice, so its items number from the count already there and stay
    // distinct within it. rateiosZerados_ later identifies a row by this number.
    item.IdItem = ++Nota.Itens;
    // item is moved from here and must not be read below. Invoice, series, product and grade are
    // kept beside it as the keys for the later look-ups.
    TItemPendente pendente{std::move(item), Nota.Nota, Nota.Serie, Linha.CodProd, Linha.CodGrade};
    // Written once the run's lines are all in their invoices' documents.
    itensPendentes_.push_back(std::move(pendente));

    // totalFaturado_ runs across the invoices of the billing, unlike the figures in Nota. Freight
    // joins it only when the freight type adds to the invoice, and the second rounding stops cents
    // from drifting over many lines.
    totalFaturado_ = FArredonda(2, totalFaturado_ + q * p);
    totalFaturado_ += -d + ipi + vst;
    if (freteSomaNota(dados_.IndiceTipoFrete))
        totalFaturado_ += f;
    totalFaturado_ = FArredonda(2, totalFaturado_ + a);
    // Collects the distinct rates, so 5 followed by 2 gives "5/2", held to 10 characters.
    // Splitting before comparing keeps 2 from being taken as present in "2.5".
    if (aliqIss > 0) {
        const QString texto = QString::number(aliqIss);
        if (!Nota.AliquotasIss.split(QLatin1Char('/')).contains(texto))
            Nota.AliquotasIss = (Nota.AliquotasIss.isEmpty() ? texto : Nota.AliquotasIss + QLatin1Char('/') + texto)
                                    .left(10);
    }
    // Freight and other expenses are not in this sum; they are gathered in their own fields below.
    // Amounts of 50.00, discount 2.00, IPI 5.00 and no ST or surcharge add 53.00.
    Nota.TotalNf += FArredondaFormato(2, FArredondaFormato(2, vst) + (q * p - d + ipi) + a);
    Nota.VlrIcm += FArredonda(2, aliqIcm / 100 * bicms);
    Nota.BaseIcm += FArredonda(2, bicms);
    Nota.BaseST += FArredonda(2, bst);
    Nota.VlrST += FArredonda(2, vst);
    Nota.Desconto += d;
    Nota.Despesa += Linha.OutrasDespesas;
    Nota.Frete += f;
    // Assigned and not added, since seguro_ doesn't belong to a line; adding it would count it
    // once per item.
    Nota.Seguro = seguro_;
    if (Linha.AliqIPI > 0)
        Nota.VlrIpi += ipi;
    if (aliqIss > 0) {
        Nota.VlrIss += (q * p - d) * aliqIss / 100;
        Nota.BaseIss += FArredondaFormato(2, q * p - d);
        // Holds the rate of the last line with ISS; the full list is in AliquotasIss.
        Nota.AliqIss = aliqIss;
    }
}

// Turns the queue filled by PGravaItemNF into inserted rows. It must run after the last line,
// because the invoice totals tested below and the documents' PIS/COFINS figures are complete only
// then.
void TFaturamentoNfVarPed::gravaItensPendentes()
{
    // An item without a PIS/COFINS entry in its document keeps the rates at
    // 0; the others take their document's figures at once. A goods item of
    // a goods invoice with no freight, expenses, discount or insurance to
    // spread takes its shares of them (all 0) too, so the spread has
    // nothing left to write on it. Each form of the statement is prepared
    // once for the run's items.
    TNfsaidiDao itens(conexao_);
    // Outer key is invoice and series, inner key product and grade, so a document's figures are
    // computed once however many items it has.
    QHash<QString, QHash<QString, QVariantList>> porDocumento;
    // The discounts are keyed by position in itensPendentes_, so the queue must not be reordered
    // or shortened before the loop ends.
    const QHash<size_t, std::pair<double, double>> descontos = rateiaDescontoPendentes();
    const QHash<QString, double> fatoresRateio = fatoresRateioPendentes();
    for (size_t indice = 0; indice < itensPendentes_.size(); ++indice) {
        const TItemPendente& i = itensPendentes_[indice];
        const QString nota = i.Nota + QLatin1Char('|') + i.Serie;
        auto documento = porDocumento.find(nota);
        if (documento == porDocumento.end())
            documento = porDocumento.insert(nota, valoresPisCofinsNota(i.Nota, i.Serie));
        // Lines of one invoice with the same product and grade find the same entry.
        const auto entrada = documento->constFind(i.CodProd + QLatin1Char('|') + i.CodGrade);
        const auto dona = std::find_if(notas_.begin(), notas_.end(), [&](const TNotaFaturamentoNfVarPed& n) {
            return n.Nota == i.Nota && n.Serie == i.Serie;
        });
        // An item whose invoice isn't in notas_ doesn't qualify, and an empty activity counts as
        // "PRODUTO".
        const bool rateios = dona != notas_.end() &&
                             (dona->CodAtividade.isEmpty() || dona->CodAtividade == QLatin1String("PRODUTO")) &&
                             dona->Frete == 0 && dona->Despesa == 0 && dona->Desconto == 0 && dona->Seguro == 0 &&
                             !servico(i.CodProd);
        TNfsaidiDao::TItemNfVarPed todos = i.Item;
        if (const auto fator = fatoresRateio.constFind(nota); fator != fatoresRateio.constEnd()) {
            // The item's share of its invoice goes in with it, as the share
            // written after the commit would leave it.
            todos.PercRateioItem = todos.Quantidade * todos.PrecoUnit * *fator;
        }
        if (entrada != documento->constEnd()) {
            // The list is read by position: CST, rate, base and value of PIS, then the same four
            // of COFINS. valoresPisCofinsNota must keep that order.
            const QVariantList& v = *entrada;
            todos.CstPis = v[0].toString();
            todos.AliqPis = v[1].toDouble();
            todos.BasePis = v[2].toDouble();
            todos.VlrPis = v[3].toDouble();
            todos.CstCofins = v[4].toString();
            todos.AliqCofins = v[5].toDouble();
            todos.BaseCofins = v[6].toDouble();
            todos.VlrCofins = v[7].toDouble();
            // Remembers the figures already stored with the row, under the item's full key.
            pisCofinsGravados_.insert(chavePisCofins(dados_.CodEmpresa, i.Nota, i.Serie, i.CodProd, i.CodGrade), v);
        }
        const auto desconto = descontos.constFind(indice);
        if (desconto != descontos.constEnd()) {
            todos.DescRateado = desconto->first;
            todos.TotalRateado = desconto->second;
        }
        // The three flags tell the DAO which groups of columns this row brings, so each must agree
        // with what was filled in above.
        itens.InsereItemNfVarPed(todos, entrada != documento->constEnd(), rateios, desconto != descontos.constEnd());
        if (rateios)
            rateiosZerados_.insert(nota + QLatin1Char('|') + QString::number(i.Item.IdItem));
    }
    // Emptied only after the last insert, so a second call finds nothing to write again; an insert
    // that throws leaves the queue as it was.
    itensPendentes_.clear();
}
