// --- added by Totais ---
// Operations of the checks, set-up and tax topics that the totals call.

#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"

#include <cmath>

using namespace Qt::StringLiterals;

// The freight controls are set before the first check, so they follow the freight type even when a
// discount is then refused. The checks end at the first refusal, and the order is written only
// once all of them have passed.
bool TChecagensFatura::FValidaDescontoFrete(const QString& Sender)
{
    IVisaoFatura& v = m_.Visao();
    // The operation of the run comes first; the one of the entry form stands in until the run has
    // its own.
    const TCdoperc* op = m_.CdOperc() ? m_.CdOperc() : m_.Entrada().CdOperc();
    const int tipo = v.Indice(u"TipoFrete"_s);
    v.Habilitar(u"lbAutonomoPorConta"_s, tipo == 2);
    v.Habilitar(u"TipoFreteAutonomo"_s, tipo == 2);
    // Type 5 forces the freight to zero and locks it. Another type unlocks it, unless the
    // operation has GetNotacomplementodifal set, in which case the controls keep the state they
    // had.
    if (tipo == 5) {
        v.DefinirTexto(u"Frete"_s, formatoBR::numero(0, 2));
        v.Habilitar(u"grbValorFrete"_s, false);
        v.Habilitar(u"Frete"_s, false);
    } else if (!op || !op->GetNotacomplementodifal()) {
        v.Habilitar(u"grbValorFrete"_s, true);
        v.Habilitar(u"Frete"_s, true);
    }

    const double perc = m_.Numero(u"DescontoPerc"_s), vlr = m_.Numero(u"DescontoVlr"_s);
    const double total = m_.Numero(u"ValorNotaFiscal"_s);
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    const double vlrPedido = pedido ? pedido->GetDescontovlr() : 0, percPedido = pedido ? pedido->GetDescontoperc() : 0;
    auto focaSeHabilitado = [&](const QString& Edit) {
        if (v.Habilitado(Edit))
            v.Focar(Edit);
    };
    if (perc < 0) {
        TMessageUtil::MostrarAlerta(u"O percentual de desconto informado é negativo."_s);
        focaSeHabilitado(u"DescontoPerc"_s);
        return false;
    }
    if (perc >= 100) {
        TMessageUtil::MostrarAlerta(u"O desconto percentual não pode ser igual ou superior a 100%."_s);
        v.DefinirTexto(u"DescontoPerc"_s, QString());
        focaSeHabilitado(u"DescontoPerc"_s);
        return false;
    }
    static const QString letras = u"1234AB"_s;
    const QString letra = m_.Entrada().TpOperacao();
    const QString foco = v.Focado();
    // The length test is needed because contains() looks for a substring: an empty letter or "12"
    // would match too. The order's stored discount is added back to the total, so with a total of
    // 90 and a stored discount of 10 a value of 100 is refused.
    if (letra.size() == 1 && letras.contains(letra) && vlr > 0 && vlr >= total + vlrPedido &&
        (foco == u"btOk"_s || foco == u"DescontoVlr"_s)) {
        TMessageUtil::MostrarAlerta(u"O desconto em valor não poderá ser igual ou maior que o valor do pedido/nota fiscal."_s);
        v.DefinirTexto(u"DescontoVlr"_s, QString());
        focaSeHabilitado(u"DescontoVlr"_s);
        return false;
    }
    if (vlr < 0) {
        TMessageUtil::MostrarAlerta(u"O valor de desconto informado é negativo."_s);
        v.Focar(u"DescontoVlr"_s);
        return false;
    }
    // Applies to every operation and whatever has the focus, but only above the limit: with the
    // same 90 and 10, exactly 100 passes here and 100.01 does not. A zero total is not compared.
    if (vlr > total + vlrPedido && total > 0) {
        TMessageUtil::MostrarAlerta(u"O valor de desconto informado é maior que o total da nota/pedido."_s);
        v.Focar(u"DescontoVlr"_s);
        return false;
    }
    auto paratlm = m_.Parametros()->RetornaParatlm();
    // Without the parameter row, or with a maximum of zero, no limit applies.
    const double maximo = paratlm ? paratlm->GetPercmaxdescnf() : 0;
    if (maximo > 0 && perc > maximo) {
        // While the invoice is being loaded the refusal is silent, without message or focus.
        if (m_.Preparacao().CarregandoFatura())
            return false;
        // A percentage the order already carries is accepted above the maximum. With a maximum of
        // 5 and an order at 8, leaving 8 passes and typing 9 is refused.
        if (std::abs(perc - percPedido) > 1e-9) {
            TMessageUtil::MostrarAlerta(
                u"O percentual de desconto informado é superior ao percentual máximo de desconto permitido."_s);
            focaSeHabilitado(u"DescontoPerc"_s);
            return false;
        }
    }
    // Differences up to 0.01 count as rounding and do not cause a write to the order.
    if (std::abs(perc - percPedido) > 0.01 || std::abs(vlr - vlrPedido) > 0.01)
        m_.Totais().PGravaDescontoPedido();
    if (Sender == u"TipoFrete"_s || Sender == u"Frete"_s) {
        // The freight ICMS texts of the additional data; the rest of the
        // additional data is rebuilt by the texts topic.
        m_.Totais().PCalculaICMSFreteAutonomo();
        // The line is added only after the freight ICMS has been recalculated, and only when the
        // base is reduced and some ICMS is dispensed.
        if (m_.Totais().FICMSBaseReduzida() && m_.Totais().ICMSDispensado() > 0)
            v.DefinirLinhas(u"DadosAdic"_s, v.Linhas(u"DadosAdic"_s)
                                                << TTotaisFatura::TextoIcmsDispensado +
                                                       formatarMascara(u"0.00"_s, m_.Numero(u"edVlrIcmsRed"_s)));
    }
    // Comes last, so the document header takes the discount only after it was accepted.
    m_.Preparacao().PAtualizaDescontoDocumento();
    return true;
}
