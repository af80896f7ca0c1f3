// The ICMS on freight of series D and the relief of a reduced ICMS base.

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"

using namespace Qt::StringLiterals;

// The wording is also a search key: marca08C cuts exactly the last two characters, and
// PAtualizaDescontoICMSDispensado looks for "08/C anexo IV do RICMS" inside it. A change here has
// to keep both in step.
const QString TTotaisFatura::Texto08C =
    u"ICMS com reducao base de calculo nos termos do item 08/C anexo IV do RICMS/MG2002 desc. ref. "_s;
// Starts the relief text wherever it is written, and is the key PDesfazICMSDispensado hands to
// removeLinhas.
const QString TTotaisFatura::TextoIcmsDispensado = u"ICMS dispensado: R$ "_s;

namespace {

// The 08/C text as a line is searched for without its final ". ".
const QString marca08C()
{
    // Without the ending, a memo line that has lost its trailing blank still matches.
    return TTotaisFatura::Texto08C.left(TTotaisFatura::Texto08C.size() - 2);
}

// Blanks and case do not matter, so " s " counts as yes; an empty value counts as no.
bool paratlmSim(const QString& Valor) { return Valor.trimmed().toUpper() == u"S"_s; }

}  // namespace

// --- the rate of the freight ICMS -------------------------------------------

void TTotaisFatura::PCalculaAliquotaFreteICMS(double& Aliquota, double& PercBase)
{
    // Both results start at zero, so they stay zero when no source answers. The sources are asked
    // in a fixed order and the first to return true ends the search, even with a rate of 0; the
    // first item's rate is only the last resort.
    Aliquota = 0;
    PercBase = 0;
    FAliquotaFreteDevolucao(Aliquota, PercBase);
    if (FAliquotaFreteMaior(Aliquota, PercBase) || FAliquotaFreteEstado(Aliquota, PercBase))
        return;
    FAliquotaFreteItem(Aliquota, PercBase);
}

bool TTotaisFatura::FAliquotaFreteDevolucao(double& Aliquota, double& PercBase)
{
    // The freight rate of the returned entry invoice is never the one used:
    // the item's rate follows whenever that invoice is found, so a purchase
    // return reads nothing here.
    (void)Aliquota;
    (void)PercBase;
    return false;
}

// Once the switch is on this source answers for good: an order without rows yields rate 0 and
// still returns true, so neither the state nor the item is asked.
bool TTotaisFatura::FAliquotaFreteMaior(double& Aliquota, double& PercBase)
{
    auto paratlm = m_.Parametros()->RetornaParatlm();
    if (!paratlm || !paratlmSim(paratlm->GetIcmsfretemaioraliquota()))
        return false;
    TSQLQuery q(m_.Conexao());
    TPedidoiDaoImpl(m_.Conexao())
        .AbreMaiorAliquotaIcms(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, m_.Entrada().Campos().CodPedido);
    Aliquota = q.Eof() ? 0 : q.FieldByName(u"MAIORALIQUOTA"_s).AsFloat();
    // The base is full whenever there is a rate, since the query's highest rate comes without a
    // base of its own.
    PercBase = Aliquota > 0 ? 100 : 0;
    return true;
}

// Returns false when the switch is off, the customer is missing or the state is not found, which
// lets the item's rate be used instead.
bool TTotaisFatura::FAliquotaFreteEstado(double& Aliquota, double& PercBase)
{
    auto paratlm = m_.Parametros()->RetornaParatlm();
    const TCliente* cliente = m_.Entrada().Cliente();
    if (!paratlm || !paratlmSim(paratlm->GetIcmsfreteestado()) || !cliente)
        return false;
    auto estado = TEstadosDao(m_.Conexao()).Busca(cliente->GetEstado());
    if (!estado)
        return false;
    Aliquota = estado->GetAliqicm();
    PercBase = Aliquota > 0 ? 100 : 0;
    return true;
}

bool TTotaisFatura::FAliquotaFreteItem(double& Aliquota, double& PercBase)
{
    // The entry form's current item row: the first one shown.
    const QList<TPedidoi>& itens = m_.Entrada().PedidoI();
    if (itens.isEmpty())
        return false;
    // Unlike the other sources, the base percentage comes from the item too, so it may be below
    // 100.
    Aliquota = itens.first().GetAliqicm();
    PercBase = itens.first().GetBaseicm();
    return true;
}

// --- other state, all items reduced, the relief -------------------------------

bool TTotaisFatura::FClienteForaDoEstado()
{
    const TCliente* cliente = m_.Entrada().Cliente();
    TFiliais* filial = TSessao::get()->RetornaFilial();
    // A missing customer or branch counts as an empty state. If just one of them is missing, the
    // customer is therefore out of state as long as the other's state is filled in.
    return (cliente ? cliente->GetEstado() : QString()) != (filial ? filial->GetEstado() : QString());
}

// Only an explicit "N" on a product's detail record breaks the reduction. Products without that
// record count as reduced, and so does an order without items.
bool TTotaisFatura::FReduzBaseICMSFreteTodos()
{
    TProdutodetalheDao dao(m_.Conexao());
    for (const TPedidoi& item : m_.Entrada().PedidoI()) {
        auto detalhe = dao.RetornaProdutodetalhe(item.GetCodprod());
        if (detalhe && detalhe->GetReduzbcicmsfrete() == u"N"_s)
            return false;
    }
    return true;
}

bool TTotaisFatura::FICMSBaseReduzida()
{
    const TCdoperc* op = operacao();
    const QString letra = letraOperacao();
    // The flag alone is not enough: the operation letter must also be 2, 3 or 4.
    return op && op->GetIcmsbasereduzida() == u"S"_s && (letra == u"2"_s || letra == u"3"_s || letra == u"4"_s);
}

// The ICMS the item saves through its reduced base. Ten units at 100.00 with base 80 and rate 18
// give 20% x 18% x 1000.00 = 36.00.
double TTotaisFatura::FValorICMSDispensadoItem(double DescontoVlr, double PrecoUnit, double AliqIPI,
                                                double Quantidade, double BaseIcm, double AliqIcm)
{
    // A base of 100 means no reduction, and a base of 0 is not treated as a full one; both give no
    // relief.
    if (!(BaseIcm > 0 && BaseIcm < 100))
        return 0;
    // The discount value is per unit, so it comes off the price before the multiplication; the
    // header percentage then comes off the result.
    const double liquido = Quantidade * (PrecoUnit - DescontoVlr);
    double base = liquido - TFuncoes::CalcularPercentual(liquido, valor(u"DescontoPerc"_s));
    const TCdoperc* op = operacao();
    const TCliente* cliente = m_.Entrada().Cliente();
    // The IPI joins the base for a natural person or when the operation demands it. It is taken on
    // the gross unit price, before discounts: in the example above, 10% IPI adds 100.00 and the
    // relief becomes 39.60.
    if ((cliente && cliente->GetPessoa_fj() == u"F"_s) || (op && op->GetIpisemprebaseicm() == u"S"_s))
        base += AliqIPI > 0 ? AliqIPI / 100 * Quantidade * PrecoUnit : 0;
    // Rounding happens per item, so FValorICMSDispensado adds up amounts already in cents.
    return FArredondaFormato(2, (100 - BaseIcm) / 100 * AliqIcm / 100 * base);
}

double TTotaisFatura::FValorICMSDispensado()
{
    double total = 0;
    for (const TPedidoi& i : m_.Entrada().PedidoI())
        total += FValorICMSDispensadoItem(i.GetDescontovlr(), i.GetPrecounit(), i.GetAliqipi(), i.GetQuantidade(),
                                          i.GetBaseicm(), i.GetAliqicm());
    return total;
}

// --- the freight ICMS of series D --------------------------------------------

void TTotaisFatura::PCalculaICMSFreteAutonomo()
{
    // The 08/C block is two lines: the text of the item and the values.
    auto removeBloco08C = [&] {
        QStringList linhas = m_.Visao().Linhas(u"DadosAdic"_s);
        // The index moves on only when nothing was removed, because a removal brings the next line
        // to the same position.
        for (qsizetype i = 0; i < linhas.size();) {
            if (linhas.at(i).contains(marca08C())) {
                linhas.removeAt(i);
                // The second line goes only if it carries the " na op. " mark, so an unrelated
                // line that follows the text is kept.
                if (i < linhas.size() && linhas.at(i).contains(u" na op. "_s))
                    linhas.removeAt(i);
            } else {
                ++i;
            }
        }
        m_.Visao().DefinirLinhas(u"DadosAdic"_s, linhas);
    };

    // There are three outcomes: series D with freight type 2 computes the charge, a form that
    // issues no NF or has another freight type takes it back, and freight type 2 in another series
    // changes nothing.
    if (emiteNF() && serieD() && tipoFrete() == 2) {
        double aliquota = 0, percBase = 0;
        auto paratlm = m_.Parametros()->RetornaParatlm();
        // With the highest-rate switch off, the customer's state is read directly, without asking
        // its own switch or falling back to the item's rate.
        if (paratlm && paratlmSim(paratlm->GetIcmsfretemaioraliquota())) {
            PCalculaAliquotaFreteICMS(aliquota, percBase);
        } else if (const TCliente* cliente = m_.Entrada().Cliente()) {
            if (auto estado = TEstadosDao(m_.Conexao()).Busca(cliente->GetEstado()))
                aliquota = estado->GetAliqicm();
        }
        if (!FClienteForaDoEstado())
            return;
        // Last run's relief comes out before a new one goes in at the end. A discount of 50.00
        // holding 36.00 of relief returns to 14.00; one that has since dropped to 20.00 is left
        // alone rather than turned negative.
        if (valor(u"DescontoVlr"_s) - freteDispensadoSerieD_ >= 0)
            defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) - freteDispensadoSerieD_);
        const bool reduzido = FReduzBaseICMSFreteTodos();
        freteDispensadoSerieD_ = 0;
        {
            QStringList linhas = m_.Visao().Linhas(u"DadosAdic"_s);
            linhas.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
            m_.Visao().DefinirLinhas(u"DadosAdic"_s, linhas);
        }
        // An operation that already has a reduced base gets no relief here, though the 08/C block
        // is still written.
        if (reduzido && !FICMSBaseReduzida())
            freteDispensadoSerieD_ = FValorICMSDispensado();
        // The previous freight ICMS is taken out before the new one is added, so reruns do not
        // pile up in OutrasDespesas.
        defineValor(u"OutrasDespesas"_s, valor(u"OutrasDespesas"_s) - freteIcmsSerieD_);
        // With every item reduced, only 80% of the freight is taxed: freight 500.00 at 12% gives
        // 400.00 x 12% = 48.00, against 60.00 without the reduction.
        const double base = reduzido ? valor(u"Frete"_s) * 80 / 100 : valor(u"Frete"_s);
        freteIcmsSerieD_ = base * aliquota / 100;
        defineValor(u"OutrasDespesas"_s, valor(u"OutrasDespesas"_s) + freteIcmsSerieD_);
        defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) + freteDispensadoSerieD_);
        if (reduzido) {
            // A rerun replaces the block instead of adding another.
            removeBloco08C();
            QString valores;
            if (freteDispensadoSerieD_ > 0)
                valores += TextoIcmsDispensado + formatarMascara(u"#######0.00"_s, freteDispensadoSerieD_);
            // Written even when there are no amounts around it, because removeBloco08C recognises
            // the values line by this mark.
            valores += u" na op. "_s;
            if (base > 0)
                valores += u"ICMS frete "_s + formatarMascara(u"#######0.00"_s, base) + u" x "_s +
                           formatoBR::locale().toString(aliquota) + u"%"_s;
            m_.Visao().DefinirLinhas(u"DadosAdic"_s, m_.Visao().Linhas(u"DadosAdic"_s) << Texto08C << valores);
        }
    } else if (!emiteNF() || tipoFrete() != 2) {
        // Both amounts are zeroed after being taken back, so a repeated call subtracts nothing
        // more.
        defineValor(u"OutrasDespesas"_s, valor(u"OutrasDespesas"_s) - freteIcmsSerieD_);
        defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) - freteDispensadoSerieD_);
        freteIcmsSerieD_ = 0;
        freteDispensadoSerieD_ = 0;
        removeBloco08C();
    }
}

// --- applying and undoing the reduced-base relief ------------------------------

void TTotaisFatura::PAplicaICMSDispensado()
{
    IVisaoFatura& v = m_.Visao();
    for (const QString& c : {u"Label5"_s, u"Label13"_s, u"DescontoPerc"_s, u"DescontoVlr"_s})
        v.Habilitar(c, false);
    // Series D works the relief out from the items on the form; other cases take the total the
    // document has already computed, or 0 without a document.
    if (emiteNF() && serieD())
        icmsDispensado_ = FValorICMSDispensado();
    else
        icmsDispensado_ = m_.Documento() ? m_.Documento()->GetTotalICMSReduzido() : 0;
    if (icmsDispensado_ > 0) {
        // The relief is added to what the fields hold, and the memo line shows the accumulated
        // edVlrIcmsRed. Undo with PDesfazICMSDispensado before applying again.
        defineValor(u"edVlrIcmsRed"_s, valor(u"edVlrIcmsRed"_s) + icmsDispensado_);
        defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) + icmsDispensado_);
        adicionaLinha(TextoIcmsDispensado + formatarMascara(u"0.00"_s, valor(u"edVlrIcmsRed"_s)));
        m_.Textos().PFormataMemoDadosAdic();
    }
}

void TTotaisFatura::PDesfazICMSDispensado()
{
    // Has to run before icmsDispensado_ is zeroed, since that field is the only record of how much
    // to give back.
    defineValor(u"ValorNotaFiscal"_s, valor(u"ValorNotaFiscal"_s) + icmsDispensado_);
    icmsDispensado_ = 0;
    defineValor(u"edVlrIcmsRed"_s, 0);
    // The discount is cleared outright, not lowered by the relief, so a discount from another
    // source goes with it.
    defineValor(u"DescontoVlr"_s, 0);
    removeLinhas(TextoIcmsDispensado);
}

void TTotaisFatura::PAtualizaDescontoICMSDispensado(bool Recalcular, const QString& Sender)
{
    // The 08/C text in the memo is the sign that a freight relief was applied; without it there is
    // nothing to adjust.
    if (!emiteNF() || !m_.Visao().Linhas(u"DadosAdic"_s).join(u"\n"_s).contains(u"08/C anexo IV do RICMS"_s))
        return;
    // Called by the close, which keeps the form busy meanwhile: only a
    // billing run under way holds the order row.
    if (m_.Unidade().Ativa())
        return;
    const double alivio = FICMSBaseReduzida() ? 0 : FValorICMSDispensado();
    // Without recalculation the relief comes off only if a discount above zero remains. The order
    // is written afterwards in either case.
    if (!Recalcular && valor(u"DescontoVlr"_s) - alivio > 0)
        defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) - alivio);
    gravaDescontoNoPedido();
    // The freight discount check needs to know which field triggered it, so an empty Sender skips
    // the check and the new totals.
    if (Recalcular && !Sender.isEmpty()) {
        m_.Checagens().FValidaDescontoFrete(Sender);
        FAtualizaTotaisNota();
    }
}

void TTotaisFatura::PRemoveDescontoICMSDispensado()
{
    if (m_.Unidade().Ativa())
        return;
    defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) - icmsDispensado_);
    try {
        gravaDescontoNoPedido();
    } catch (const std::exception& e) {
        // The failure is shown and goes no further; the form keeps the lowered discount although
        // the order was not updated.
        TMessageUtil::MostrarErro(u"Erro ao gravar o desconto do pedido."_s + u"\r"_s + u"Motivo: "_s +
                                  MensagemDe(e));
    }
}
