/*
 * Fills the shared cancellation context with what a billed document produced: invoices,
 * receivables, cash entries, cheques, credits and linked orders. An order pass runs first, keyed
 * by order type plus number. When an invoice number is present, a second pass replaces the
 * invoice, receivable and cash lists, this time keyed by the invoice's origin document. Nothing is
 * returned: readers take the lists from the context, where two flags tell that preparation ended
 * and that the invoice pass ran.
 */
#include "sales/billingcancel/listas_cancela_fatur.h"

#include "sales/billingcancel/consultas_cancelamento_listas.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"

#include "core/funcoes/funcoes.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/pagamentos/titulos/creditos.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TDadosCreditos listasCredito(const TCreditos& c)
{
    return {c.GetTipodocumento().trimmed(), c.GetDocumento().trimmed(), c.GetCodcliente().trimmed(),
            c.GetTiporegistro().trimmed(), c.GetDatamovimento().date(), c.GetValormovimento()};
}

}  // namespace

TListasCancelaFatur::TListasCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TListasCancelaFatur::~TListasCancelaFatur() = default;

QString TListasCancelaFatur::FormataContaCx(const QString& ContaCx)
{
    // Reading past the end gives an empty part, which is skipped, so no stray dots appear:
    // "0102003" gives "01.02.003", "0102" gives "01.02" and an empty code stays empty. Characters
    // after the seventh are dropped. Apply it once only, since a code that already has dots would
    // be cut in the wrong places.
    QStringList partes;
    for (const QString& p : {ContaCx.mid(0, 2), ContaCx.mid(2, 2), ContaCx.mid(4, 3)})
        if (!p.isEmpty())
            partes << p;
    return partes.join(u'.');
}

void TListasCancelaFatur::PMontaListas()
{
    // Must run before the invoice pass: it empties both credit results, and the invoice pass only
    // appends to one and sets the other when a credit is found.
    PMontaListasPedido();
    if (!c_.NumNF.isEmpty())
        PMontaListasNota();
    // Set last, so an exception in either pass leaves the flag as it was.
    c_.ListasPreparadas = true;
}

void TListasCancelaFatur::PMontaListasPedido()
{
    TConsultasCancelamentoListas q(c_.Conexao, c_.ConexaoNF);
    // The preparation is no run: the key is the order's (empty for an
    // invoice given by number alone).
    const QString tipoDocto = c_.TipoPedido;
    const QString codDocto = c_.CodPedido;
    const QString chave = tipoDocto + codDocto;

    c_.TemMovEstoque = q.MovimentosEstoque(c_.CodEmpresa, c_.CodCliente, codDocto) > 0;
    c_.TemFinanciamento = q.ExisteFinanciamento(c_.CodEmpresa, codDocto, tipoDocto);

    c_.NFGeradas.clear();
    // Only orders of type "51" list their invoices here, and cancelled ones are left out. A null
    // result leaves the list empty.
    if (c_.TipoPedido == u"51" && !c_.CodPedido.isEmpty()) {
        if (const auto notas = c_.FAbreNfSaidC(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, {}, {}, {}))
            for (const auto& n : notas->Itens())
                if (n->GetCancelado().trimmed() != u"S")
                    c_.NFGeradas.append({n->GetNumnf().trimmed(), n->GetSerie().trimmed(), n->GetDt_emissao().date(),
                                         n->GetTotalnf()});
    }

    // The lookup takes at most eight characters of the order number, while the key above keeps it
    // whole. The receivables are then searched with the type and number the lookup gave back, or
    // left empty if the order was not found.
    const auto pedido = q.Pedido(c_.CodEmpresa, tipoDocto, codDocto.left(8));
    c_.TotalPedido = pedido.TotalPedido;
    c_.ReceberGerado =
        pedido.Existe ? q.Receber(c_.CodEmpresa, pedido.TipoPedido + pedido.CodPedido, true) : QList<TDadosReceber>{};

    const auto fat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    // True only when the parameter is filled and the order is of type "51"; missing parameters
    // count as false.
    const bool porDespesa = fat && !fat->GetCodempcxanf().trimmed().isEmpty() && c_.TipoPedido == u"51";
    c_.CaixaGerado = q.Caixa(c_.CodEmpresa, chave, porDespesa, false);
    for (TDadosCaixa& cx : c_.CaixaGerado)
        cx.ContaCx = FormataContaCx(cx.ContaCx);
    c_.ChequesGerados = q.Cheques(c_.CodEmpresa, chave);

    c_.CreditoGerado = {};
    c_.CreditoAproveitado.clear();
    // With an invoice number the credits are left to the invoice pass. Collecting them here too
    // would list the used ones twice whenever both passes end up with the same document.
    if (c_.NumNF.isEmpty()) {
        if (const auto gerado = c_.FAbreCreditos(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, c_.CodCliente, u"C"_s,
                                                 u"0"_s, u"00000000"_s))
            c_.CreditoGerado = listasCredito(*gerado->GetItem(0));
        pAcrescentaCreditos(c_.TipoPedido, c_.CodPedido);
    }
}

void TListasCancelaFatur::pAcrescentaCreditos(const QString& TipoDocumento, const QString& Documento)
{
    if (TipoDocumento.isEmpty() || Documento.isEmpty())
        return;
    // The document goes in the last two arguments, where the search for the generated credit
    // passes "0" and "00000000".
    if (const auto usos =
            c_.FAbreCreditos(c_.CodEmpresa, {}, {}, c_.CodCliente, u"M"_s, TipoDocumento, Documento))
        for (const TCreditos* u : usos->Itens())
            c_.CreditoAproveitado.append(listasCredito(*u));
}

void TListasCancelaFatur::PMontaListasNota()
{
    TConsultasCancelamentoListas q(c_.Conexao, c_.ConexaoNF);

    // The converted series serves only the two queries that link invoices and orders; the other
    // calls take the series as given.
    const QString serieNFEPEDI = TFuncoes::ConverterSerieNF(c_.Serie, true);
    QList<TDadosNF> notas;
    for (const auto& ns : q.NotasDosMesmosPedidos(c_.CodEmpresa, c_.NumNF, serieNFEPEDI))
        notas += q.Notas(c_.CodEmpresa, ns.NumNF, ns.Serie);
    // With no sibling invoices found, the list falls back to the invoice itself, one row at most.
    if (notas.isEmpty())
        notas = q.Notas(c_.CodEmpresa, c_.NumNF, c_.Serie).mid(0, 1);
    c_.NFGeradas = notas;

    // The origin document is the preferred key. Without one the key is built from the invoice:
    // number 001234 and series 1 give "VP0012341" when the multi-series flag is 1, otherwise
    // "VP001234".
    QString chave = c_.Receber().PRetornaDocOrigemNFVP(c_.NumNF, c_.Serie, c_.CodEmpresa).trimmed();
    if (chave.isEmpty())
        chave = u"VP"_s + c_.NumNF
                + (q.FlagMultiSeries(c_.CodEmpresa, c_.NumNF, c_.Serie) == 1 ? c_.Serie : QString());

    c_.ReceberGerado = q.Receber(c_.CodEmpresa, chave, false);
    const auto fat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    const bool porDespesa = fat && !fat->GetCodempcxanf().trimmed().isEmpty() && c_.TipoPedido == u"51";
    c_.CaixaGerado = q.Caixa(c_.CodEmpresa, chave, porDespesa, true);
    for (TDadosCaixa& cx : c_.CaixaGerado)
        cx.ContaCx = FormataContaCx(cx.ContaCx);

    // Splits the key back into type and number: "5100001234" becomes "51" and "00001234".
    const QString tipo = chave.left(2);
    const QString documento = chave.mid(2);
    if (const auto gerado =
            c_.FAbreCreditos(c_.CodEmpresa, tipo, documento, c_.CodCliente, u"C"_s, u"0"_s, u"00000000"_s))
        c_.CreditoGerado = listasCredito(*gerado->GetItem(0));
    pAcrescentaCreditos(tipo, documento);

    c_.PedidosNF = q.PedidosDaNota(c_.CodEmpresa, c_.NumNF, serieNFEPEDI);
    c_.PreparadoPorNota = true;
}
