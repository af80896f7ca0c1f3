/*
 * Works out the taxes of each line of a sale being invoiced and the totals they add up to.
 * FRegrasLinha collects what holds for the whole invoice, FCalculaImpostosLinhas gathers the
 * figures of each item from the sale, the order and the entry form's tax document, and
 * FCalculaImpostosLinha turns both into the line's values while adding to the shared totals.
 * PPreencheLinha then copies a result to an invoice row. The Simples Nacional credit is written
 * separately by PGravaCreditoLinhas, which looks up each item's share by invoice number and
 * series.
 */
#include "invoicing/issuing/taxes/consultas_impostos_fatura.h"
#include "invoicing/issuing/taxes/impostos_linha_fatura.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/rateio.h"
#include "core/negocio/rotinas_estoque.h"
#include "core/texto/arredondamento.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/fiscal/notas/nfsaidi.h"
#include "model/impostos/tributos/imposto.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"


// The share is used as a fraction, not as a percentage: 0.25 of a value of 200 gives 50. When the
// query finds no share the item receives 0.
double TImpostosLinhaFatura::FRateioItemNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                             const QString& CodProd, const QString& CodGrade, double Valor)
{
    const QVariant perc =
        TConsultasImpostosFatura(m_.Conexao()).PercentualRateioItemNota(CodEmpresa, NumNF, Serie, CodProd, CodGrade);
    return perc.isNull() ? 0 : Valor * perc.toDouble();
}

// Same rule as FRateioItemNota, but the share comes from the order, so it does not need an invoice
// number. SoTributados is handed to the query.
double TImpostosLinhaFatura::FRateioItemPedido(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido, const QString& CodProd,
                                               const QString& CodGrade, double Valor, bool SoTributados)
{
    const QVariant perc = TConsultasImpostosFatura(m_.Conexao())
                              .PercentualRateioItemPedido(CodEmpresa, CodPedido, TipoPedido, CodProd, CodGrade,
                                                          SoTributados);
    return perc.isNull() ? 0 : Valor * perc.toDouble();
}

double TImpostosLinhaFatura::FAliqIcmsEstadoCliente(const QString& CodCliente)
{
    return TConsultasImpostosFatura(m_.Conexao()).AliquotaIcmsEstadoCliente(CodCliente);
}

double TImpostosLinhaFatura::FBaseAprovCreditoIcms(const QString& NumNF, const QString& Serie,
                                                   const QString& CodProd, const QString& CodGrade,
                                                   double TotalRateado, double Frete, double OutrasDespesas)
{
    // The item's value and its share of the charges are summed first and rounded once: 1000 plus
    // 0.25 of 80 gives a base of 1020.
    return FArredondaFormato(2, TotalRateado
                                    + FRateioItemNota(TMotorFatura::Filial(), NumNF, Serie, CodProd, CodGrade,
                                                      Frete + OutrasDespesas));
}

// ---------------------------------------------------------------------------
// The taxes of one line

namespace {

// Adds a rate to the invoice's list of ISS rates once, as it prints
// (decimal comma); "0" stands for no rate and gives way to the first one.
void acrescentaAliquotaISS(QString& Lista, double Aliquota)
{
    // Fifteen significant digits without trailing zeros, so 5.00 and 5 give the same text and
    // count as one rate.
    const QString texto = QString::number(Aliquota, 'g', 15).replace(u'.', u',');
    if (Lista == QLatin1String("0"))
        Lista.clear();
    // Compares whole entries. A plain text search would find "5" inside "2,5" and leave the rate
    // of 5% out of the list.
    if (Lista.split(u'/', Qt::SkipEmptyParts).contains(texto))
        return;
    if (!Lista.isEmpty())
        Lista += u'/';
    Lista += texto;
}

// The product and grade a line is found by in the entry form's document:
// the order item's grade when it has one.
documentoImpostos::TIdentificacaoProduto identificacaoLinha(const TItem& Item, const QString& GradePedido)
{
    return {TProduto::CodprodDe(Item.GetProduto().get()), GradePedido.isEmpty() ? Item.GetCodGrade() : GradePedido};
}

// The ICMS credit of a Simples Nacional issuer.
void creditoIcms(const TImpostosLinhaFatura::TRegrasLinha& R, double Base, TImpostosLinhaFatura::TImpostosLinha& Res)
{
    // Without a rate the three fields keep their defaults. A base of 1000 at 1.25% gives 12.50;
    // the value is not rounded here.
    if (R.AliqCredito > 0) {
        Res.AliquotaAprovCreditoICMS = R.AliqCredito;
        Res.VlrBaseAprovCreditoICMS = Base;
        Res.VlrAprovCreditoICMS = Base * R.AliqCredito / 100;
    }
}

}  // namespace

// Adds the ICMS on the sale value raised by the profit margin. With 10 units at 10.00, a unit
// discount of 1.00, an order discount of 10%, a margin of 50% and a rate of 18%: 90, then 81, then
// 121.50, and 21.87 goes to the total. The total is rounded after each line, not only at the end.
void TImpostosLinhaFatura::PAcumulaIcmsMargemLucro(const TRegrasLinha& R, const TEntradaLinha& L, TTotaisLinhas& T)
{
    if (!(L.PercMargemLucro > 0))
        return;
    const double liquido = (L.PrecoUnit - L.DescontoVlr) * L.Quantidade;
    const double base =
        (liquido - TFuncoes::CalcularPercentual(liquido, R.DescontoPercPedido)) * (L.PercMargemLucro / 100 + 1);
    T.IcmsMargemLucro = FArredonda(R.Decimais, T.IcmsMargemLucro + base * L.AliqMargemLucro / 100);
}

// The margin applies only when the parameter is on, the product has a margin and its segment
// equals the customer's. Both outputs are zeroed first, so after a false result they can still be
// passed on: PAcumulaIcmsMargemLucro skips a margin of 0.
bool TImpostosLinhaFatura::FMargemLucroProduto(const TProduto* Produto, double& Percentual, double& Aliquota)
{
    Percentual = Aliquota = 0;
    const TCliente* cliente = m_.Entrada().Cliente();
    const auto parafat = m_.Parametros()->RetornaParafat();
    if (!parafat || parafat->GetUsaricmlucroproduto() != QLatin1String("S") || !cliente || !Produto
        || !(Produto->GetPercicmmargemlucro() > 0)
        || cliente->GetCodsegmento().trimmed() != Produto->GetSegmentoicmlucro().trimmed())
        return false;
    Percentual = Produto->GetPercicmmargemlucro();
    // This rate stands only when the customer's state is not found in the table. A customer in the
    // branch's own state takes the product's internal rate, any other the rate of the state.
    Aliquota = 7;
    const TFiliais* filial = TSessao::get()->RetornaFilial();
    if (filial && cliente->GetEstado() == filial->GetEstado())
        Aliquota = Produto->GetAliqinternaicmlucro();
    else if (auto estado = TEstadosDao(m_.Conexao()).Busca(cliente->GetEstado()))
        Aliquota = estado->GetAliqicm();
    return true;
}

// Repeats the margin calculation over the sale's items without the other taxes, through the same
// accumulator as the line calculation. It uses the item's own quantity, price and discount, not
// the apportioned lines that FCalculaImpostosLinhas accepts.
double TImpostosLinhaFatura::FIcmsMargemLucro()
{
    const auto parafat = m_.Parametros()->RetornaParafat();
    TVendaNF* venda = m_.Documento();
    if (!parafat || parafat->GetUsaricmlucroproduto() != QLatin1String("S") || !venda || !venda->vItens)
        return 0;
    // The margin takes the order's own percentage discount, rounded as the
    // item values.
    TRegrasLinha regras;
    if (const TPedidoc* pedido = m_.Entrada().PedidoC())
        regras.DescontoPercPedido = pedido->GetDescontoperc();
    // A parameter of 0 or less leaves the default number of decimals in place.
    if (parafat->GetDecimaisprecodignf() > 0)
        regras.Decimais = parafat->GetDecimaisprecodignf();
    TTotaisLinhas totais;
    for (const auto& item : venda->vItens->Itens()) {
        TEntradaLinha e;
        if (!FMargemLucroProduto(item->GetProduto().get(), e.PercMargemLucro, e.AliqMargemLucro))
            continue;
        e.Quantidade = item->GetQuantidade();
        e.PrecoUnit = item->GetPrecoVenda();
        e.DescontoVlr = item->GetDesconto();
        PAcumulaIcmsMargemLucro(regras, e, totais);
    }
    return totais.IcmsMargemLucro;
}

// The order of the steps matters: the IPI is found before the ICMS because it may belong to the
// ICMS base, the header amounts then correct both, and the result fields are filled from the final
// figures. T is changed in place, so each line must be passed exactly once for the same totals.
TImpostosLinhaFatura::TImpostosLinha TImpostosLinhaFatura::FCalculaImpostosLinha(const TRegrasLinha& R,
                                                                                  const TEntradaLinha& L,
                                                                                  TTotaisLinhas& T)
{
    TImpostosLinha res;
    const double Q = L.Quantidade;
    const double PU = L.PrecoUnit;
    const double DV = L.DescontoVlr;
    // Net of the unit discount only; the next value also takes off the invoice's percentage
    // discount. At 10 units of 10.00, a unit discount of 1.00 and 10%, they are 90 and 81.
    const double liquido = (PU - DV) * Q;
    const double liquidoDescontado = liquido - TFuncoes::CalcularPercentual(liquido, R.DescontoPerc);

    creditoIcms(R, L.BaseCreditoIcms, res);

    // ISS: services and goods lines that carry a rate.
    if (L.Servico || L.AliqIss > 0) {
        res.AliqIss = L.AliqIss;
        // A service without a rate still counts in the services total, but adds nothing to the ISS
        // base, the ISS value or the list of rates.
        T.TotalServicosISS += FArredondaFormato(2, L.TotalRateado);
        if (L.AliqIss > 0) {
            T.BaseISS += L.TotalRateado;
            res.ValorBaseISS = L.TotalRateado;
            res.ValorISS = L.TotalRateado * L.AliqIss / 100;
            T.ValorISS += res.ValorISS;
            acrescentaAliquotaISS(T.AliquotasISS, L.AliqIss);
        }
    }
    if (T.AliquotasISS.isEmpty())
        T.AliquotasISS = QStringLiteral("0");

    PAcumulaIcmsMargemLucro(R, L, T);

    // The goods value with the import tax.
    {
        // The import tax is held for the whole line and the formula below multiplies by the
        // quantity, so it is brought to one unit first. A quantity of 0 skips the division.
        double ii = L.ValorII;
        if (Q > 0)
            ii /= Q;
        T.TotalMercadoriasComII += (PU - DV + ii) * Q;
    }
    // Rounded per line to the item decimals before it is summed; the invoice's percentage discount
    // is not taken off here.
    T.TotalLiquidoItens += FArredonda(R.Decimais, liquido);

    // The line's share of the first invoice's net value.
    const double s = R.PrimeiraNota && R.TotalPrimeiraNota > 0
                         ? FCalculaValorLiquido(Q, PU, DV, R.DescontoPerc) / R.TotalPrimeiraNota
                         : 0;

    // IPI.
    double baseIpi = L.AliqIpi <= 0 ? 0 : (R.DescAbateIpi ? L.TotalRateado : Q * PU);
    // Without an IPI rate the base is 0 and so is the tax. With one, the base is the item's net
    // total when the discount lowers the IPI, else the gross price times quantity. The import and
    // header steps below may replace both figures.
    double ipi = FArredondaFormato(2, L.AliqIpi / 100 * baseIpi);

    // The ICMS base of the line.
    double baseLinha = 0;
    double reduzida = 0;
    // A base percentage of 100 means nothing is cut, and one of about 0 means there is no base, so
    // neither counts as a reduced base.
    const bool reduzido = R.IcmsBaseReduzida && L.BaseIcm > 0.01 && L.BaseIcm < 100;
    // Keeps the part of the value left out of the base: with a percentage of 60 and a value of
    // 1000, 400 is the reduced part and 600 the base. In all other cases the part stays 0.
    const auto parteReduzida = [&](double B) {
        if (reduzido)
            reduzida = FArredonda(2, (100 - L.BaseIcm) / 100 * B);
    };
    // An operation with a reduced base takes precedence: the discount then does not lower the ICMS
    // base, whatever the parameter says.
    const bool descontoAbateIcms = !R.IcmsBaseReduzida && R.DescAbateIcms;
    const bool importacao = R.ModoImportacao == 1 || R.ModoImportacao == 3;
    if (importacao) {
        double ii = 0;
        if (R.ModoImportacao == 1) {
            ii = L.ValorII;
            // Must run before the import tax is divided by the quantity, because the IPI base
            // takes the tax of the whole line.
            if (L.AliqIpi > 0) {
                baseIpi = (R.DescAbateIpi ? L.TotalRateado : Q * PU) + ii;
                ipi = FArredondaFormato(2, L.AliqIpi / 100 * baseIpi);
            }
            if (Q > 0)
                ii /= Q;
        }
        // The import share follows the gross value over the goods total of the import. It differs
        // from the share s above, which uses net values and exists only on the first invoice.
        const double w = R.TotalMercadoriasImportacao > 0 ? Q * PU / R.TotalMercadoriasImportacao : 0;
        const double frete = R.Frete * w;
        const double seguro = R.Seguro * w;
        const double outras = R.OutrasDespesas * w;
        const double afrmm = R.AFRMM * w;
        double pisCofins = 0;
        if (R.ModoImportacao == 3) {
            // Each tax is rounded before the sum, so the total of the invoice agrees with the
            // rounded values of its lines.
            pisCofins = FArredondaFormato(2, L.VlrPis) + FArredondaFormato(2, L.VlrCofins);
            T.TotalPisCofinsImportacao += pisCofins;
        }
        // A rate of 100 would make the divisor below zero. Without ICMS in the operation the base
        // of the line stays 0.
        if (R.OperacaoIcms && L.AliqIcm < 100) {
            // The ICMS is contained in its own base: costs of 820 at 18% become 820 / 0.82 = 1000.
            // The base percentage is applied only after this.
            const double B = ((PU + ii) * Q + ipi + outras + frete + seguro + pisCofins + afrmm) / (1 - L.AliqIcm / 100);
            baseLinha = FArredonda(2, L.BaseIcm / 100 * B);
            parteReduzida(B);
            T.TotalIcms += FArredonda(2, L.AliqIcm / 100 * baseLinha);
        }
    } else {
        // A person pays the IPI inside the ICMS base; a company only when the
        // operation says so.
        const double ipiNaBase = !R.ClientePessoaFisica && !R.IpiSempreBaseIcm ? 0 : ipi;
        if (descontoAbateIcms) {
            // The reduced part needs no call here, since this branch is reached only when the
            // operation has no reduced base.
            if (L.AliqIcm > 0)
                baseLinha = FArredonda(2, (liquidoDescontado + ipiNaBase) * L.BaseIcm / 100);
        } else if (L.AliqIcm > 0) {
            // The base starts from the gross value, so neither the unit discount nor the invoice
            // discount lowers the ICMS in this branch.
            baseLinha = FArredonda(2, (Q * PU + ipiNaBase) * L.BaseIcm / 100);
            parteReduzida(Q * PU + ipiNaBase);
        }
        // The line's ICMS is rounded before it enters the total and the total is rounded again,
        // which keeps the running sum in whole cents.
        T.TotalIcms = FArredonda(2, T.TotalIcms + FArredonda(2, L.AliqIcm / 100 * baseLinha));
    }

    // The header amounts of the run's first invoice.
    const double descontoLinha = FArredonda(2, R.DescontoNota * s);
    // s is the line's part of the first invoice's net value, for example 300 of 1200 gives 0.25.
    // It is 0 on later invoices, so the header amounts are charged once per run. An import is left
    // out because its base already holds freight, insurance and other expenses.
    if (s > 0 && !importacao
        && (R.FreteNota > 0 || R.OutrasDespesasTributadasNota > 0 || R.DescontoNota > 0 || R.FreteIncideIcms > 0)) {
        // Takes the ICMS on the line's part of the invoice discount off the total. A discount of
        // 100 with a share of 0.25, a full base and a rate of 18% lowers it by 4.50; the base is
        // lowered by the matching 25 further down.
        if (descontoAbateIcms)
            T.TotalIcms = FArredonda(2, T.TotalIcms - L.AliqIcm / 100 * (R.DescontoNota * s) * L.BaseIcm / 100);
        else
            T.TotalIcms = FArredondaFormato(2, T.TotalIcms);
        // The part worked out by FRateioCabecalhoLinhas, which spreads the freight only over the
        // goods lines that carry ICMS, and not the freight multiplied by s.
        const double F = L.FreteLinha;
        if (L.BaseIcm > 0 && L.AliqIcm > 0) {
            if (descontoAbateIcms)
                baseLinha = FArredonda(2, baseLinha - L.BaseIcm / 100 * descontoLinha);
            const double r = R.AliqIcmsFrete;
            const double p = R.PercBaseIcmsFrete;
            // Freight has its own rate and base percentage: 100 of freight with a base of 100% at
            // 12% adds 12 to the total and 100 to the base of the line.
            T.TotalIcms = FArredonda(2, r / 100 * F * p / 100 + T.TotalIcms);
            baseLinha += F * p / 100;
            if (reduzido)
                reduzida += F * p / 100;
            if (R.OutrasDespesasTributadas) {
                // Other expenses follow the item's own ICMS rate and base percentage, unlike the
                // freight above.
                const double parte = L.OutrasDespesasItem * L.BaseIcm / 100;
                T.TotalIcms = FArredonda(2, L.AliqIcm / 100 * parte + T.TotalIcms);
                baseLinha += parte;
                if (reduzido)
                    reduzida += parte;
            }
        }
        // Only a line that already has an IPI base takes IPI on the freight, and the freight is
        // shared here by s.
        if (baseIpi > 0 && R.IpiIncideFrete && R.FreteNota > 0) {
            const double freteLinha = R.FreteNota * s;
            baseIpi = FArredondaFormato(R.Decimais, freteLinha + baseIpi);
            // The old IPI must leave the base before the variable is overwritten, and the enlarged
            // one is put back below. With an IPI of 10 and 50 of freight at 10%, the base loses 10
            // and gains 15.
            if (R.IpiSempreBaseIcm && baseLinha > 0) {
                baseLinha -= ipi;
                if (reduzido)
                    reduzida -= ipi;
            }
            ipi = FArredondaFormato(2, L.AliqIpi / 100 * freteLinha + ipi);
            if (R.IpiSempreBaseIcm && L.AliqIcm != 0 && L.BaseIcm != 0) {
                baseLinha += ipi;
                if (reduzido)
                    reduzida += ipi;
                // The total already holds the ICMS on the first IPI, so only the IPI on the
                // freight is charged here: 50 of freight at 10% is 5, and at a freight rate of 12%
                // that adds 0.60.
                T.TotalIcms += L.AliqIpi / 100 * freteLinha * R.AliqIcmsFrete / 100;
            }
        }
        if (baseIpi > 0 && R.OutrasDespesasTributadasNota > 0) {
            const double outras = (R.OutrasDespesasTributadasNota - descontoLinha) * s;
            baseIpi = FArredondaFormato(R.Decimais, outras + baseIpi);
            ipi = FArredondaFormato(2, L.AliqIpi / 100 * outras + ipi);
        }
    }

    // ICMS and ST fields.
    double baseST = 0;
    double valorST = 0;
    // The ST settings are recorded even when the calculated ST is 0; the values themselves are
    // decided further down.
    if (R.SubsTribSaida) {
        res.PercBaseSubsTribSaida = L.PercBaseST;
        res.PercIcmsSubsTribSaida = L.AliquotaST;
        res.PercIvaSubsTribSaida = L.MVAST;
        res.PercBaseRedST = L.PercReducaoST;
        baseST = L.BaseST;
        valorST = L.ValorST;
    }
    // Sums the three kinds of discount. With an invoice discount of 20 and a share of 0.25, 10
    // units at 10.00 less 1.00 each, and 10%, it is 5 + 10 + 9 = 24.
    res.TotDescItem = R.DescontoVlr * s + DV * Q + TFuncoes::CalcularPercentual(Q * (PU - DV), R.DescontoPerc);
    res.PercRateioItem = s * 100;
    // ST typed in by hand wins over the calculated one, even when it is 0, and its rate replaces
    // the one set above. A calculated ST is used only when it is greater than 0.
    if (R.SubsTribManual) {
        res.VlrIcmsSt = L.VlrIcmsSt;
        res.VlrBaseIcmsSt = L.VlrBaseIcmsSt;
        res.PercIcmsSubsTribSaida = L.AliqIcmsSt;
    } else if (valorST > 0) {
        res.VlrBaseIcmsSt = baseST;
        res.VlrIcmsSt = valorST;
        // For a Simples Nacional issuer the row shows the ICMS rate of the customer's state in
        // place of the rate of the ST calculation.
        if (R.SimplesNacional)
            res.PercIcmsSubsTribSaida = R.AliqIcmsEstadoCliente;
    }
    // Added after the choice above, so the totals follow the ST that the row really carries.
    T.TotalBaseST += res.VlrBaseIcmsSt;
    T.TotalValorST += res.VlrIcmsSt;
    res.VlrBaseIcms = baseLinha;
    // Taken afresh from the final base at the item's rate, so it includes everything the header
    // steps added to that base.
    res.VlrIcms = FArredonda(2, L.AliqIcm * baseLinha / 100);
    if (R.IcmsBaseReduzida) {
        res.VlrBaseIcmsReducao = reduzida;
        res.VlrIcmsReducao = FArredonda(2, L.AliqIcm * reduzida / 100);
        res.AliqIcmsReducao = L.AliqIcm;
        T.SomaVlrIcmsReducao += res.VlrIcmsReducao;
        T.SomaBaseReduzida += reduzida;
    }
    res.PercBaseIcms = L.BaseIcm;
    T.SomaVlrIcms += res.VlrIcms;
    T.SomaVlrBaseIcms += res.VlrBaseIcms;
    // A second copy of the ST for operations that do not highlight it; the ordinary ST fields keep
    // their value.
    res.VlrIcmsStNDest = R.STNaoDestacado ? res.VlrIcmsSt : 0;

    // PIS and COFINS; an operation that generates none keeps the bases and
    // the codes but no values and no withholding.
    res.CstPis = L.CstPis;
    res.CstCofins = L.CstCofins;
    res.BasePis = L.BasePis;
    res.BaseCofins = L.BaseCofins;
    // The rule is the same for all lines of a run, so the withholding total stays 0 from the first
    // line to the last.
    if (R.NaoGeraPisCofins) {
        T.TotalRetencaoPisCofins = 0;
    } else {
        res.VlrPis = FArredondaFormato(2, L.VlrPis);
        res.VlrCofins = FArredondaFormato(2, L.VlrCofins);
        if (L.RetemPisCofins)
            T.TotalRetencaoPisCofins += L.RetidoPisCofins;
    }

    // IPI fields and the apportioned header values.
    res.VlrBaseIpi = baseIpi;
    res.ValorIpi = ipi;
    res.AliqIpi = L.AliqIpi;
    // Only the discounts given on the invoice as a whole. The unit discount, which TotDescItem
    // also contains, is left out: the figures used there give 5 + 9 = 14.
    res.VlrRateioDesc = R.DescontoVlr * s + TFuncoes::CalcularPercentual(liquido, R.DescontoPerc);
    res.VlrRateioSeguro = R.Seguro * s;
    res.VlrRateioFrete = R.Frete * s;
    res.VlrRateioODespesas = R.OutrasDespesas * s;
    // An IPI that is not highlighted moves to its own field and the ordinary IPI fields of the row
    // are emptied. The totals below use the local values and therefore still contain it.
    if (R.UsaNFe && R.IpiNfNaoDestaca && ipi > 0) {
        res.VlrIpiNDest = ipi;
        res.VlrBaseIpi = 0;
        res.ValorIpi = 0;
        res.AliqIpi = 0;
    }
    T.TotalBaseIpi = FArredondaFormato(2, T.TotalBaseIpi + baseIpi);
    T.TotalIpi = FArredondaFormato(2, T.TotalIpi + ipi);

    // After the row: the invoice's bases.
    T.TotalBaseIcms = FArredonda(2, baseLinha) + FArredonda(2, T.TotalBaseIcms);
    // Summed only for operations with a reduced base; in all others the reduced part is 0.
    if (R.IcmsBaseReduzida)
        T.TotalBaseReduzida = FArredonda(2, reduzida) + FArredonda(2, T.TotalBaseReduzida);
    return res;
}

// Reads the operation, the parameters, the customer and the form once, so that every line is
// calculated with the same rules. The fields about the first invoice, such as PrimeiraNota,
// TotalPrimeiraNota, FreteNota and DescontoNota, are not set here; the caller has to fill them
// before the rules are used.
TImpostosLinhaFatura::TRegrasLinha TImpostosLinhaFatura::FRegrasLinha()
{
    TRegrasLinha r;
    const auto sim = [](const QString& Valor) { return Valor == QLatin1String("S"); };
    if (const TCdoperc* op = m_.CdOperc()) {
        r.IcmsBaseReduzida = sim(op->GetIcmsbasereduzida());
        r.IpiSempreBaseIcm = sim(op->GetIpisemprebaseicm());
        r.OutrasDespesasTributadas = sim(op->GetOutrasdespesastributadas());
        r.IpiIncideFrete = sim(op->GetIpiincidefrete());
        r.SubsTribManual = sim(op->GetSubstribmanual());
        r.NaoGeraPisCofins = op->GetNaogerapiscofins() == 1;
        r.IpiNfNaoDestaca = sim(op->GetIpinfnaodestaca());
        r.OperacaoIcms = sim(op->GetIcms());
    }
    TParametrosBO* bo = m_.Parametros();
    if (const auto paranf = bo->RetornaParanf()) {
        r.DescAbateIpi = sim(paranf->GetDescabateipi());
        r.DescAbateIcms = sim(paranf->GetDescabateicms());
        // The mode is read only for an import operation. Otherwise it keeps its default and the
        // lines take the ordinary ICMS path.
        if (m_.Impostos().FOperacaoImportacao())
            r.ModoImportacao = paranf->GetCalcbaseicmsimportacao();
    }
    if (const auto paranfe = bo->RetornaParanfe(TMotorFatura::Filial()))
        r.AliqCredito = paranfe->GetAliqcredito();
    if (const auto paracad = bo->RetornaParacad())
        r.SubsTribSaida = sim(paracad->GetSubstribsaida());
    if (const auto parafat = bo->RetornaParafat(); parafat && parafat->GetDecimaisprecodignf() > 0)
        r.Decimais = parafat->GetDecimaisprecodignf();
    r.UsaNFe = m_.FUsaNFe();
    r.UsaNFSe = m_.FUsaNFSe();
    r.SimplesNacional = m_.FSimplesNacional();
    if (const TPedidoc* pedido = m_.Entrada().PedidoC())
        r.DescontoPercPedido = pedido->GetDescontoperc();
    const TCliente* cliente = m_.Entrada().Cliente();
    r.ClientePessoaFisica = cliente && cliente->GetPessoa_fj() == QLatin1String("F");
    r.STNaoDestacado = m_.Impostos().FSTNaoDestacado();
    // Looked up only for a Simples Nacional issuer with a customer, the one case in which the line
    // calculation uses it.
    if (r.SimplesNacional && cliente)
        r.AliqIcmsEstadoCliente = FAliqIcmsEstadoCliente(cliente->GetCodcliente());
    r.DescontoPerc = m_.Numero(QStringLiteral("DescontoPerc"));
    r.DescontoVlr = m_.Numero(QStringLiteral("DescontoVlr"));
    r.Frete = m_.Numero(QStringLiteral("Frete"));
    r.Seguro = m_.Numero(QStringLiteral("Seguro"));
    r.OutrasDespesas = m_.Numero(QStringLiteral("OutrasDespesas"));
    const TCdoperc* op = m_.CdOperc();
    // Freight is taxed unless the operation says N, so a missing operation counts as taxed.
    // Without freight the lookup is skipped and rate and base keep their defaults.
    if (r.Frete > 0 && !(op && op->GetFreteincideicms() == QLatin1String("N")))
        m_.Totais().PCalculaAliquotaFreteICMS(r.AliqIcmsFrete, r.PercBaseIcmsFrete);
    if (TVendaNF* venda = m_.Documento(); venda && r.ModoImportacao != 0) {
        // Uses the total that PCalculaBaseICMSImportacao stored, so that should run first. If it
        // left nothing above 0, the sale's items are summed instead, since the import shares need
        // a divisor.
        r.TotalMercadoriasImportacao = m_.Impostos().TotalProdutosImportacao();
        if (r.TotalMercadoriasImportacao <= 0 && venda->vItens)
            for (const auto& item : venda->vItens->Itens())
                r.TotalMercadoriasImportacao += item->GetQuantidade() * item->GetPrecoVenda();
        r.AFRMM = venda->GetTotalAFRMM();
    }
    return r;
}

// Calculates all lines of the sale in item order and returns the results by item id together with
// the totals. Without a document the result is empty. It also changes the entry form's document,
// which receives the withholding flag and the ST of each line.
TImpostosLinhaFatura::TLinhasCalculadas TImpostosLinhaFatura::FCalculaImpostosLinhas(const QList<TLinhaRateio>& Linhas,
                                                                                    const TRegrasLinha& Regras)
{
    TLinhasCalculadas calculadas;
    TTotaisLinhas& totais = calculadas.Totais;
    TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vItens)
        return calculadas;
    // The map keeps pointers into the order's item list, so that list must not change while the
    // lines are calculated.
    QHash<int, const TPedidoi*> pedido;
    for (const TPedidoi& p : m_.Entrada().PedidoI())
        pedido.insert(p.GetId_Item(), &p);
    QHash<int, TLinhaRateio> linhas;
    for (const TLinhaRateio& l : Linhas)
        linhas.insert(l.IdItem, l);

    // The entry form's tax document: its items and PIS/COFINS entries, by
    // product and grade (the order item's grade).
    TDigitacaoEmissaoNfBO* documento = m_.FDocumentoDigitacao();
    // Done once before the loop, because a line's part of the header amounts depends on the
    // weights of all the others.
    const QHash<int, TRateioCabecalhoLinha> rateioCabecalho = FRateioCabecalhoLinhas(Regras);

    for (const auto& item : venda->vItens->Itens()) {
        const TProduto* produto = item->GetProduto().get();
        const QString codProd = TProduto::CodprodDe(produto);
        TImposto& imp = *item->GetImpostos();
        TEntradaLinha e;
        // An item that the caller did not pass is calculated with the sale's own quantity, price
        // and discount, so Linhas may hold only the lines that differ.
        const TLinhaRateio linha = linhas.value(item->GetIdItem(), TLinhaRateio{item->GetIdItem(), item->GetQuantidade(),
                                                                                  item->GetPrecoVenda(), item->GetDesconto()});
        e.Quantidade = linha.Quantidade;
        e.PrecoUnit = linha.PrecoUnit;
        e.DescontoVlr = linha.DescontoUnit;
        e.AliqIpi = imp.GetIPI()->GetAliquota();
        e.AliqIcm = imp.GetICMS()->GetAliquota();
        e.BaseIcm = imp.GetICMS()->GetBasePerc();
        e.AliqIss = imp.GetISS()->GetAliquota();
        e.TotalRateado = item->GetTotalLiquido();
        e.Servico = produto && produto->GetTipoprod() == QLatin1String("S");
        e.ValorII = m_.Impostos().FValorIIProduto(codProd);
        // A sale item without a matching order item is still calculated, but without ST input.
        const TPedidoi* p = pedido.value(item->GetIdItem(), nullptr);
        const documentoImpostos::TIdentificacaoProduto identificacao =
            identificacaoLinha(*item, p ? p->GetCodgrade() : QString());
        documentoImpostos::TItemDocumento* itemDocumento =
            documento ? documento->LocalizarItem(identificacao) : nullptr;
        const TRateioCabecalhoLinha rateio = rateioCabecalho.value(item->GetIdItem());
        e.OutrasDespesasItem = rateio.OutrasDespesas;
        e.FreteLinha = rateio.Frete;
        if (p) {
            e.VlrIcmsSt = p->GetVlricmsst();
            e.VlrBaseIcmsSt = p->GetVlrbaseicmsst();
            e.AliqIcmsSt = p->GetAliqicmsst();
            if (Regras.SubsTribSaida) {
                TResultadoST st;
                // This also adds to the running ST totals kept in TImpostosFatura. Another pass
                // counts the items again there unless PCalculaSTSaida has cleared them in between.
                m_.Impostos().PCalculaSTItem(*p, st);
                e.PercBaseST = st.SomaPercBase;
                e.AliquotaST = st.Aliquota;
                e.MVAST = st.MVA;
                e.PercReducaoST = st.PercReducao;
                e.BaseST = st.BaseST;
                e.ValorST = st.ValorST;
            }
        }
        FMargemLucroProduto(produto, e.PercMargemLucro, e.AliqMargemLucro);
        // PIS and COFINS from the item's entry in the entry form's document
        // (the sale's own figures when the document lacks the item), and
        // whether the customer withholds them on this item.
        e.RetemPisCofins = m_.Impostos().FRetemPisCofins(e.Servico);
        // The entry is searched only when the document holds the item, so in the branch below both
        // the document and its item are known to exist.
        const documentoImpostos::TPisCofins* pisCofins =
            itemDocumento ? documento->ColPisCofins.LocalizarItem(identificacao) : nullptr;
        if (pisCofins) {
            itemDocumento->RetemPisCofins = e.RetemPisCofins;
            e.VlrPis = pisCofins->ValorPisItem();
            // One base serves both taxes in the entry form's document, while the sale keeps a base
            // for each.
            e.BasePis = pisCofins->Base();
            e.VlrCofins = pisCofins->ValorCofinsItem();
            e.BaseCofins = pisCofins->Base();
            e.CstPis = itemDocumento->CstPis;
            e.CstCofins = itemDocumento->CstCofins;
            e.RetidoPisCofins = pisCofins->TotalRetencao();
        } else {
            // This source gives no withheld amount, so only the branch above sets RetidoPisCofins.
            e.VlrPis = imp.GetPIS()->GetValor();
            e.BasePis = imp.GetPIS()->GetBase();
            e.CstPis = imp.GetPIS()->GetCST();
            e.VlrCofins = imp.GetCOFINS()->GetValor();
            e.BaseCofins = imp.GetCOFINS()->GetBase();
            e.CstCofins = imp.GetCOFINS()->GetCST();
        }

        const TImpostosLinha calculada = FCalculaImpostosLinha(Regras, e, totais);
        // The document item carries the line's ST.
        if (itemDocumento) {
            // Written back after the calculation so that the document shows the ST finally chosen,
            // typed in or calculated.
            itemDocumento->SetVlrIcmsST(calculada.VlrIcmsSt);
            itemDocumento->SetVlrBaseIcmsST(calculada.VlrBaseIcmsSt);
            itemDocumento->AliqIcmsST = calculada.PercIcmsSubsTribSaida;
        }
        calculadas.PorItem.insert(item->GetIdItem(), calculada);
    }
    return calculadas;
}

// Copies field by field without calculating anything. A field added to TImpostosLinha needs its
// line here as well, or it will not reach the invoice row.
void TImpostosLinhaFatura::PPreencheLinha(const TImpostosLinha& L, TNfsaidi& N)
{
    N.SetAliquotaAprovCreditoICMS(L.AliquotaAprovCreditoICMS);
    N.SetVlrBaseAprovCreditoICMS(L.VlrBaseAprovCreditoICMS);
    N.SetVlrAprovCreditoICMS(L.VlrAprovCreditoICMS);
    N.SetAliqiss(L.AliqIss);
    N.SetValorBaseISS(L.ValorBaseISS);
    N.SetValorISS(L.ValorISS);
    N.SetPercbasesubstribsaida(L.PercBaseSubsTribSaida);
    N.SetPercicmssubstribsaida(L.PercIcmsSubsTribSaida);
    N.SetPercivasubstribsaida(L.PercIvaSubsTribSaida);
    N.SetPercBaseRedST(L.PercBaseRedST);
    N.SetVlrbaseicmsst(L.VlrBaseIcmsSt);
    N.SetVlricmsst(L.VlrIcmsSt);
    N.SetVlricmsstndest(L.VlrIcmsStNDest);
    N.SetPercrateioitem(L.PercRateioItem);
    N.SetTotdescitem(L.TotDescItem);
    N.SetVlrbaseicms(L.VlrBaseIcms);
    N.SetVlricms(L.VlrIcms);
    N.SetVlrBaseIcmsReducao(L.VlrBaseIcmsReducao);
    N.SetVlrIcmsReducao(L.VlrIcmsReducao);
    N.SetAliqIcmsReducao(L.AliqIcmsReducao);
    N.SetPercBaseICMS(L.PercBaseIcms);
    N.SetVlrpis(L.VlrPis);
    N.SetBasepis(L.BasePis);
    N.SetVlrcofins(L.VlrCofins);
    N.SetBasecofins(L.BaseCofins);
    N.SetCstpis(L.CstPis);
    N.SetCstcofins(L.CstCofins);
    N.SetVlrbaseipi(L.VlrBaseIpi);
    N.SetValoripi(L.ValorIpi);
    N.SetVlripindest(L.VlrIpiNDest);
    N.SetAliqipi(L.AliqIpi);
    N.SetVlrRateioDesc(L.VlrRateioDesc);
    N.SetVlrRateioSeguro(L.VlrRateioSeguro);
    N.SetVlrRateioFrete(L.VlrRateioFrete);
    N.SetVlrRateioODespesas(L.VlrRateioODespesas);
}

// FCalculaImpostosLinhas does not fill the credit base, so the credit is worked out here with the
// item's share of the invoice. The invoice number and series must be known, since the share is
// looked up by them. Nothing is written without a credit rate.
void TImpostosLinhaFatura::PGravaCreditoLinhas(const QString& NumNF, const QString& Serie, const TRegrasLinha& Regras)
{
    TVendaNF* venda = m_.Documento();
    if (Regras.AliqCredito <= 0 || !venda || !venda->vItens)
        return;
    QHash<int, QString> grades;
    for (const TPedidoi& p : m_.Entrada().PedidoI())
        grades.insert(p.GetId_Item(), p.GetCodgrade());
    for (const auto& item : venda->vItens->Itens()) {
        TImpostosLinha r;
        // The order item's grade is preferred and the sale item's is the fallback, the same choice
        // identificacaoLinha makes.
        const QString grade = grades.value(item->GetIdItem());
        // Freight and other expenses enter the credit base on the first invoice only; on later
        // ones the base is the item's net value.
        creditoIcms(Regras,
                    FBaseAprovCreditoIcms(NumNF, Serie, TProduto::CodprodDe(item->GetProduto().get()),
                                          grade.isEmpty() ? item->GetCodGrade() : grade, item->GetTotalLiquido(),
                                          Regras.PrimeiraNota ? Regras.Frete : 0,
                                          Regras.PrimeiraNota ? Regras.OutrasDespesas : 0),
                    r);
        TNfsaidiDao(m_.Conexao())
            .GravaAproveitamentoCreditoIcms(TMotorFatura::Filial(), NumNF, Serie, item->GetIdItem(),
                                            r.AliquotaAprovCreditoICMS, r.VlrBaseAprovCreditoICMS,
                                            r.VlrAprovCreditoICMS);
    }
}

QHash<int, TImpostosLinhaFatura::TRateioCabecalhoLinha>
TImpostosLinhaFatura::FRateioCabecalhoLinhas(const TRegrasLinha& Regras)
{
    QHash<int, TRateioCabecalhoLinha> rateio;
    TVendaNF* venda = m_.Documento();
    // The empty result stands for no header amounts: the caller's lookup then yields a default
    // entry for every line.
    if (!Regras.PrimeiraNota || !(Regras.TotalPrimeiraNota > 0) || !venda || !venda->vItens)
        return rateio;
    QHash<int, QString> grades;
    for (const TPedidoi& p : m_.Entrada().PedidoI())
        grades.insert(p.GetId_Item(), p.GetCodgrade());
    TDigitacaoEmissaoNfBO* documento = m_.FDocumentoDigitacao();
    // The goods lines whose ICMS base takes the header amounts, by value;
    // the other expenses are the entry form's document's when it holds the
    // lines.
    QList<int> ids;
    // Runs parallel to ids: both lists grow together, and the shares come back in the same order.
    QList<double> pesos;
    bool doDocumento = false;
    for (const auto& item : venda->vItens->Itens()) {
        const TProduto* produto = item->GetProduto().get();
        const documentoImpostos::TItemDocumento* itemDocumento =
            documento ? documento->LocalizarItem(identificacaoLinha(*item, grades.value(item->GetIdItem()))) : nullptr;
        // One line found in the entry form's document is enough to take the other expenses from
        // there for the whole invoice.
        doDocumento = doDocumento || itemDocumento;
        const TICMS& icms = *item->GetImpostos()->GetICMS();
        const bool servico = (produto && produto->GetTipoprod() == QLatin1String("S"))
                             || (itemDocumento && itemDocumento->EhServico());
        // Services and lines without an ICMS rate, base or value get no part. The amount is
        // divided among the remaining lines only, so nothing is assigned to a line that would not
        // tax it.
        if (servico || !(icms.GetAliquota() > 0) || !(icms.GetBasePerc() > 0) || !(item->GetTotalLiquido() > 0))
            continue;
        ids << item->GetIdItem();
        pesos << item->GetTotalLiquido();
    }
    // An NF-e's freight goes to the item decimals, a paper or service
    // invoice's as it falls.
    const QList<double> fretes =
        FRateiaProporcional(pesos, Regras.FreteIncideIcms, Regras.UsaNFe && !Regras.UsaNFSe ? Regras.Decimais : -1);
    // The document is read only when one of its lines was found, so it exists at this point.
    // Weights of 300 and 700 split 50 of expenses into 15 and 35.
    const QList<double> outras =
        FRateiaProporcional(pesos, doDocumento ? documento->OutrasDespesas() : Regras.OutrasDespesas, -1);
    for (qsizetype i = 0; i < ids.size(); ++i)
        rateio.insert(ids[i], {fretes[i], outras[i]});
    return rateio;
}

// The same formula that gives the numerator of a line's share in FCalculaImpostosLinha. A
// first-invoice total summed from it makes those shares add up to 1.
double TImpostosLinhaFatura::FValorLiquidoLinha(const TLinhaRateio& Linha, double DescontoPerc)
{
    return FCalculaValorLiquido(Linha.Quantidade, Linha.PrecoUnit, Linha.DescontoUnit, DescontoPerc);
}
