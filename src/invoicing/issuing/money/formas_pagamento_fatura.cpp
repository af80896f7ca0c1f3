// The payment forms on the issuing form: the set-up of the composite, the
// payment screen, the totals beside the invoice value, the summary lines,
// the net-value check of an imported order and the payment checks before
// billing.

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura_comum.h"
#include "invoicing/issuing/money/pcontas_dao.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/regime/valida_regime_tributario.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/tipos/tipovenda_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"

using namespace financeiroFatura;

using namespace Qt::StringLiterals;

namespace {

// The branch that prefers the simple-regime tax profile keeps its payment
// forms whole: a branch in "BA" under the simple regime with the branch
// parameter PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL at 1.
class TPerfilSimplesFilial : public IPerfilImpostoSimples {
public:
    // Each test ends the check early: without a current branch, without a state, outside "BA" or
    // under another regime the answer is false and the parameter is not read. A missing parameter
    // row also answers false.
    bool PriorizarPerfilImpostoSimples() const override
    {
        TFiliais* filial = TSessao::get()->RetornaFilial();
        if (!filial || !filial->GetUF() || filial->GetUF()->GetEstado() != u"BA"_s ||
            filial->GetRegimetributario() != u"S"_s)
            return false;
        const TLinhaParaDivEmp linha = TParametrosBO::get()->RetornaParaDivEmp(
            filial->GetCodempresa(), u"PRIORIZARPERFILDEIMPOSTOSIMPLESNACIONAL"_s);
        return linha && linha->GetCampoInteger() == 1;
    }
};

// The getter comes as a member pointer, so one helper serves the different parameters. Without a
// parameter row the answer is 0, which the "== 1" tests of the callers take as switched off.
int parametroParanf(int (TParanf::*Campo)() const)
{
    const auto p = TParametrosBO::getInstancia()->RetornaParanf();
    return p ? ((*p).*Campo)() : 0;
}

// The document's withheld IRRF, 0 when it withholds nothing.
double irrfRetido(const TVendaNF* Documento)
{
    return Documento && Documento->RetencoesImpostosProdutos ? Documento->RetencoesImpostosProdutos->GetVlrIrrf() : 0;
}

// Tells only that the document carries a retentions object; its amounts may still be 0, so callers
// test the values apart.
bool temRetencoes(const TVendaNF* Documento) { return Documento && Documento->RetencoesImpostosProdutos; }

// A term typed in the entry form's header (not taken from the sale's
// payment forms).
bool prazoDigitadoNoCabecalho(TMotorFatura& Motor)
{
    // Both halves are needed: a filled CodPrazo alone could have come from the sale's payment
    // forms, and the memorized code tells the two cases apart.
    return !Motor.Entrada().Campos().CodPrazo.isEmpty() && Motor.Entrada().CodPrazoMemorizado().isEmpty();
}


}  // namespace

// ---------------------------------------------------------------- set-up

void TFinanceiroFatura::PConfiguraFormasPagamento()
{
    IVisaoFatura& v = m_.Visao();
    if (campoOperacao(m_, &TCdoperc::GetUsaformadepagamento) == QLatin1String("N")) {
        // An operation without payment forms can still generate receivables. The composite is then
        // kept and only the controls are disabled; it is dropped when there is no receivable to
        // generate either.
        if (!FOperacaoGeraReceber())
            DefinirFormaPagamento(nullptr);
        for (const char* c : {"DiferencaTotal", "lbDiferenca", "btnFormaPagamento", "GroupBoxResumo", "sbInformacaoPrazo"})
            v.Habilitar(QLatin1String(c), false);
    }
    // Called for its effect on DescRec; the answer is not needed here.
    FUsaCreditoPreVenda();
    TVendaNF* doc = m_.Documento();
    m_.Impostos().PAtualizaRetencoes(emitirNF(m_) && doc && doc->GetTotalRetencoesServico() > 0);

    if (TFormaPagamentoMovanta* forma = formaPagamento_.get()) {
        // Both flags start cleared on each set-up, so that only the branches below decide whether
        // the retentions apply and whether they are already apportioned.
        forma->RatearRetencao = false;
        forma->RetencaoRateada = false;
        IDocumentoEntrada& e = m_.Entrada();
        const TPedidoc* cab = e.PedidoC();
        // Must be set before the load, which receives this identifier. It is empty when the order
        // neither uses a DAV nor comes from a pre-sale, or when there is no order header.
        m_.Preparacao().DefinirIdDavPv((e.FVerificaUtilizacaoDAV() || e.FImportadoDePreVenda()) && cab
                                           ? cab->GetId_davpv()
                                           : QString());
        if (cab)
            PCarregaFormasPagamento(cab->GetTipopedido(), cab->GetCodpedido(), m_.Preparacao().FIdDavPv());
        // Read again after the load, so that the rest of the block works on the composite the
        // member holds now.
        forma = formaPagamento_.get();
        PMostraTrocoCreditoDAV();

        // A pre-sale whose only payment is the term of its receivable row
        // puts the whole invoice on that term.
        const double valorNota = m_.Numero(QStringLiteral("ValorNotaFiscal"));
        const double retencoes = m_.Numero(QStringLiteral("Retencoes"));
        // This reference is used until the end of the block, so nothing called in between may
        // replace the composite or its condition. PLimpaFormasPagamento, reached through the
        // net-value check, keeps to this by clearing the composite in place.
        TCondicaoPagamento& condicao = forma->GetCondicao();
        if (condicao.GetPrazoCarregado() && iguais(forma->GetValorCredito(), 0) &&
            iguais(forma->GetValorDinheiro(), 0) && iguais(forma->GetValorConvenio(), 0) &&
            iguais(forma->GetValorCheque(), 0) && iguais(forma->GetValorChequePreDatado(), 0) &&
            iguais(forma->GetValorBanco(), 0) && iguais(forma->GetValorCarteiraDigital(), 0)) {
            // With a loaded term of 500,00 as the only payment and an invoice of 520,00, the
            // condition becomes 520,00. It is set before the net-value check below, which counts
            // the condition's total when there are no installment values.
            condicao.SetValorTotal(valorNota);
            if (m_.FUsaNFSe() && m_.Impostos().FTipoItensPedido() == 2 && doc &&
                acimaDeZero(doc->GetTotalRetencoesServico()) && acimaDeZero(retencoes)) {
                // Marks the retentions as applying and as already apportioned. If the payment
                // screen was given a value before, PRateiaRetencoes further down sets the second
                // flag back to false and apportions them.
                forma->RatearRetencao = true;
                forma->RetencaoRateada = true;
            }
        }
        // The check compares the payment forms with the full invoice value, so it has to run
        // before the retentions are deducted from them. It also comes before the header's term is
        // copied: a refusal clears that term, and it must not return to the condition. The answer
        // is ignored because the check itself warns the user and clears the forms.
        FValidaValorLiquidoImportado();

        // A term typed in the header stands for the whole invoice, so the condition takes both its
        // code and the full invoice value. PAtualizaTotaisFormasPagamento, called at the end,
        // takes the retentions off again.
        if (prazoDigitadoNoCabecalho(m_)) {
            condicao.SetCodPrazo(e.Campos().CodPrazo);
            condicao.SetValorTotal(valorNota);
        }

        const TColParcelas* parcelas = condicao.GetParcelas();
        // The line is added only when the header shows no term of its own. Three installments
        // adding up to 300 give "3 parcelas, no total R$ 300,00".
        if (m_.FUsaNFe() && parametroParanf(&TParanf::GetExibirPrazoPagtoNoDanfe) == 1 &&
            e.Campos().MostraPrazo.isEmpty() && condicao.ParcelasInformadas() && parcelas &&
            parcelas->Count() > 0) {
            QStringList linhas = v.Linhas(QStringLiteral("DadosAdic"));
            linhas << QStringLiteral(" Prazo de pagamento: ") + QString::number(parcelas->Count()) +
                          QStringLiteral(" parcelas, no total R$ ") + formatoBR::numero(parcelas->ValorTotal(), 2);
            v.DefinirLinhas(QStringLiteral("DadosAdic"), linhas);
        }

        // A composite that the payment screen was already given a value to
        // pay for spreads the withheld taxes over its payment forms.
        if (valorAPagar_ > 0) {
            // Passing true clears RetencaoRateada first, so the amount counts as not yet
            // apportioned, whatever the branch above had set.
            PRateiaRetencoes(retencoes, true);
            if (retencoes > 0)
                TMessageUtil::MostrarInformacao(
                    QStringLiteral("Os valores das retenções foram rateados nas formas de pagamento"));
        }
    }
    // The invoice totals come first, because the payment totals are worked out from the
    // ValorNotaFiscal and Retencoes fields. Without a composite the two calls after it do nothing.
    m_.Totais().FAtualizaTotaisNota();
    PAtualizaTotaisFormasPagamento();
    PMostraResumoFormasPagamento();
}

// ---------------------------------------------------------------- payment screen

void TFinanceiroFatura::btnFormaPagamentoClick()
{
    // The screen has to come first: it fills codPrazoInformado_, which the header update then
    // writes.
    PInformaFormasPagamento();
    PAtualizaPrazoCabecalho();
}

void TFinanceiroFatura::PInformaFormasPagamento()
{
    if (!formaPagamento_)
        return;
    IVisaoFatura& v = m_.Visao();
    TVendaNF* doc = m_.Documento();
    IDialogosFatura::TAberturaFormasPagamento abertura;
    abertura.ValorAPagar = m_.Numero(QStringLiteral("ValorNotaFiscal"));
    abertura.ValorRetencoes = m_.Numero(QStringLiteral("Retencoes"));
    // An IRRF printed as a discount is not handed to the screen as a retention: with retentions of
    // 110 and an IRRF of 15, the screen gets 95. PAtualizaTotaisFormasPagamento makes the same
    // correction, and the two must stay in step or the difference never reaches 0.
    if (parametroParanf(&TParanf::GetExibeIRRFComoDescontoDANFE) == 1 && temRetencoes(doc) &&
        acimaDeZero(irrfRetido(doc)))
        abertura.ValorRetencoes -= irrfRetido(doc);
    abertura.DtMovimento = formatoBR::lerData(v.Texto(QStringLiteral("Dt_Emissao")));
    abertura.EmitirNF = emitirNF(m_);
    abertura.DAV = m_.Entrada().FVerificaUtilizacaoDAV();
    abertura.RetencaoISS = m_.Preparacao().FRetencaoISS();
    abertura.TipoItens = m_.Impostos().FTipoItensPedido();

    // For a DAV, a header term that came from the payment forms is cleared before the screen
    // opens. It then does not limit the choice through ApenasReceber, and PAtualizaPrazoCabecalho,
    // which acts only on an empty term, can write the new one.
    if (abertura.DAV && !m_.Entrada().Campos().CodPrazo.isEmpty() && !m_.Entrada().CodPrazoMemorizado().isEmpty())
        m_.Entrada().DefinirPrazo({}, {});
    const QString prazo = m_.Entrada().Campos().CodPrazo;
    // ApenasReceber is set only from a term still in the header; without a term it keeps its
    // default, and a code with no stored row gives false.
    if (!prazo.isEmpty()) {
        const auto condpag = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo);
        abertura.ApenasReceber = condpag && condpag->GetFormapgtoapenasreceber().trimmed() == QLatin1String("S");
    }

    // A screen that fails leaves the composite as the form had it.
    valorAPagar_ = abertura.ValorAPagar;
    IDialogosFatura::TRetornoFormasPagamento retorno =
        TMotorFatura::Dialogos().TFrmFormaPagamento(*formaPagamento_, abertura);
    // An answer without a composite keeps the current one. Otherwise ownership moves here and the
    // former composite is destroyed, so a pointer obtained earlier from FFormaPagamento() must not
    // be used after this call.
    if (retorno.Forma)
        formaPagamento_ = std::move(retorno.Forma);
    // Taken over even when no composite came back, so an empty answer also replaces the code of an
    // earlier opening.
    codPrazoInformado_ = retorno.CodPrazoInformado;
    PAtualizaTotaisFormasPagamento();
    PMostraResumoFormasPagamento();
}

void TFinanceiroFatura::PAtualizaPrazoCabecalho()
{
    // Only a DAV whose header term was memorized and is now empty gets the term of the payment
    // screen; a term standing in the header is not overwritten.
    if (!m_.Entrada().FVerificaUtilizacaoDAV() || !m_.Entrada().Campos().CodPrazo.isEmpty() ||
        m_.Entrada().CodPrazoMemorizado().isEmpty())
        return;
    m_.Entrada().DefinirPrazo(codPrazoInformado_,
                              TCondpagDaoImpl(m_.Conexao()).RetornarDescricao(codPrazoInformado_));
    // Rebuilt after the term is set, so that the additional data are composed with the new term
    // already in the header.
    m_.Textos().PMontaDadosAdicionais(true);
}

void TFinanceiroFatura::sbInformacaoPrazoClick()
{
    // Only informs. FValidaValorLiquidoImportado shows this control in place of an enabled
    // btnFormaPagamento, and a term in the header is one of its reasons.
    TMessageUtil::MostrarInformacao(
        QStringLiteral("A forma de pagamento já foi infomada ao digitar o prazo no cabeçalho do pedido.\rCaso deseje "
                       "alterar a forma de pagamento, apague o prazo informado no cabeçalho do pedido."));
}

// ---------------------------------------------------------------- totals and summary

void TFinanceiroFatura::PAtualizaTotaisFormasPagamento()
{
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    // Without a composite the total and difference fields keep what they showed before.
    if (!forma)
        return;
    IVisaoFatura& v = m_.Visao();
    TVendaNF* doc = m_.Documento();
    const double valorNota = m_.Numero(QStringLiteral("ValorNotaFiscal"));
    const double retencoes = m_.Numero(QStringLiteral("Retencoes"));

    if (prazoDigitadoNoCabecalho(m_)) {
        TCondicaoPagamento& condicao = forma->GetCondicao();
        // With an invoice of 1000, retentions of 110 and no other payment, the condition becomes
        // 890. The difference below is then 1000 - 890 - 110 = 0.
        condicao.SetValorTotal(temRetencoes(doc) ? valorNota - retencoes : valorNota);
        if (doc && doc->vCabecalho && doc->vCabecalho->GetTipopedidoimportado().trimmed() == QLatin1String("99")) {
            const auto condpag = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(m_.Entrada().Campos().CodPrazo);
            const double total = condicao.GetValorTotal();
            // When the covenant already covers the whole net value, the condition is emptied so
            // that the same amount does not stand in both. With a net value of 200 and a covenant
            // of 200, only the covenant's 200 remains.
            if (condpag && condpag->GetUtilizaconvenio().trimmed() == QLatin1String("S") && total > 0 &&
                forma->GetValorConvenio() > 0 && iguais(total, forma->GetValorConvenio()))
                condicao.SetValorTotal(0);
        }
        // The condition may just have changed, and the early return below would otherwise leave
        // the old summary on the screen.
        PMostraResumoFormasPagamento();
    }

    const TCdoperc* op = operacao(m_);
    // For this kind of operation the two total fields are left untouched; the header's term has
    // already been applied to the condition by now.
    if (op && op->GetTpoperacao().trimmed() == QLatin1String("C") && op->GetNfajusteicmsst() == 3)
        return;

    // Read only after the header's term was applied, since that changes the condition inside the
    // composite.
    const double total = forma->GetValorTotal();
    // Positive while the payment forms fall short of the invoice, negative when they exceed it.
    double diferenca = valorNota - total;
    if (temRetencoes(doc)) {
        diferenca -= retencoes;
        // The IRRF is added back because the payment screen was not given it as a retention. With
        // an invoice of 1000, retentions of 110 including an IRRF of 15, and forms of 905: 1000 -
        // 905 - 110 + 15 = 0.
        if (parametroParanf(&TParanf::GetExibeIRRFComoDescontoDANFE) == 1 && acimaDeZero(irrfRetido(doc)))
            diferenca += irrfRetido(doc);
    }
    defineValor(v, QStringLiteral("TotalFormasPagamento"), total);
    // FValidaFormasPagamento takes the difference from this field, not from the composite, so each
    // change of a value or a payment form must pass through here before billing.
    defineValor(v, QStringLiteral("DiferencaTotal"), diferenca);
}

void TFinanceiroFatura::PMostraResumoFormasPagamento()
{
    const TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return;
    IVisaoFatura& v = m_.Visao();
    const QStringList linhas = forma->RetornaResumo();
    // The labels count from 1 and the list from 0. With three lines, FPagto1 to FPagto3 are shown
    // and the other six hidden, so no text of an earlier summary stays visible; lines after the
    // ninth are not shown.
    for (int i = 1; i <= 9; ++i) {
        const QString rotulo = QStringLiteral("FPagto%1").arg(i);
        if (i <= linhas.size()) {
            v.DefinirTexto(rotulo, linhas.at(i - 1));
            v.Mostrar(rotulo, true);
        } else {
            v.Mostrar(rotulo, false);
        }
    }
}

int TFinanceiroFatura::VerificaTrocoCreditoDAV(const TFormaPagamentoMovanta& Forma)
{
    // Only the first order of the composite is looked at; without a DAV identifier there is no
    // closing to read.
    if (Forma.Pedidos().Count() == 0 || Forma.Pedidos().GetItem(0)->GetIdDavpv().trimmed().isEmpty())
        return 0;
    // The answer only feeds a label during set-up, so a failed read counts as "neither" and does
    // not stop the form from opening.
    try {
        const auto encerramento = TDav_encerramentoDaoImpl(m_.Conexao())
                                      .Retornar(Forma.Pedidos().GetItem(0)->GetIdDavpv().trimmed(), Forma.CodEmpresa);
        if (!encerramento)
            return 0;
        // Change is tested first, so a closing with both change and credit answers 1.
        if (encerramento->GetTrocoGerado() > 0)
            return 1;
        return encerramento->GetCreditoGerado() > 0 ? 2 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void TFinanceiroFatura::PMostraTrocoCreditoDAV()
{
    if (!formaPagamento_)
        return;
    const TFormaPagamentoMovanta& forma = *formaPagamento_;
    const int situacao = VerificaTrocoCreditoDAV(forma);
    if (situacao != 1 && situacao != 2)
        return;
    IVisaoFatura& v = m_.Visao();
    const QString rotulo = QStringLiteral("lblCreditoDesconto");
    // ValorTroco supplies the amount in both cases. The text has two decimals, a comma and no
    // thousands separator: 1234.5 becomes "1234,50".
    const QString valor = QString::number(forma.ValorTroco, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    v.DefinirTexto(rotulo, (situacao == 1 ? QStringLiteral("Troco gerado:  R$") : QStringLiteral("Crédito gerado:  R$")) +
                               valor);
    // Red for change, green for credit.
    v.DefinirCor(rotulo, situacao == 1 ? QColor(0xFF, 0, 0) : QColor(0, 0x80, 0));
    v.Mostrar(rotulo, true);
}

// ---------------------------------------------------------------- net value of an imported order

void TFinanceiroFatura::PRateiaRetencoes(double Valor, bool AindaNaoRateada)
{
    TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return;
    // The flags are set before the call because RatearRetencoes receives the composite and works
    // on it in that state.
    forma->RatearRetencao = true;
    // With false the flag is left as it is, not set to true.
    if (AindaNaoRateada)
        forma->RetencaoRateada = false;
    // Takes the text RatearRetencoes hands back; it is not used here, and callers give their own
    // message.
    QString texto;
    TFormaPagamentoMovantaDAO::RatearRetencoes(*forma, texto, Valor, TPerfilSimplesFilial());
}

void TFinanceiroFatura::PLimpaFormasPagamento()
{
    // The header's term is cleared even when there is no composite.
    m_.Entrada().DefinirPrazo({}, {});
    if (!formaPagamento_)
        return;
    // Created on first need, on the engine's connection, and kept for later calls.
    if (!formaPagamentoDAO_)
        formaPagamentoDAO_ = std::make_unique<TFormaPagamentoMovantaDAO>(m_.Conexao());
    formaPagamentoDAO_->LimparFormasPagamento(*formaPagamento_);
}

bool TFinanceiroFatura::FValidaValorLiquidoImportado()
{
    const TFormaPagamentoMovanta* forma = formaPagamento_.get();
    if (!forma)
        return true;
    IVisaoFatura& v = m_.Visao();
    const TCondicaoPagamento& condicao = forma->GetCondicao();
    double soma = forma->GetValorCredito() + forma->GetValorDinheiro() + forma->GetValorBanco();
    // Cheque values enter the sum only when positive, so a negative one cannot lower it.
    if (forma->GetValorCheque() > 0)
        soma += forma->GetValorCheque();
    if (forma->GetValorChequePreDatado() > 0)
        soma += forma->GetValorChequePreDatado();
    soma += forma->GetValorConvenio() + forma->GetValorFinanciamento();
    const double parcelas = condicao.GetParcelas() ? condicao.GetParcelas()->ValorTotal() : 0;
    soma += parcelas;
    // The condition's total counts only when the installments add up to nothing; otherwise the
    // receivable would be counted twice. Three installments of 100 under a condition of 300 add
    // 300, not 600.
    if (iguais(parcelas, 0))
        soma += condicao.GetValorTotal();
    soma += forma->GetValorCarteiraDigital();

    // Three cases pass: no payment filled in yet, a composite without an origin order in CodOrc,
    // and a sum equal to the invoice value. An imported order paid with 500 against an invoice of
    // 480 falls through and has its forms cleared.
    if (iguais(soma, 0) || forma->CodOrc.trimmed().isEmpty() ||
        iguais(soma, m_.Numero(QStringLiteral("ValorNotaFiscal"))))
        return true;

    TMessageUtil::MostrarInformacao(QStringLiteral("Houve alteração no valor líquido para a nota em relação ao pedido "
                                                   "importado.\rAs formas de pagamento deverão ser informadas novamente."));
    PLimpaFormasPagamento();
    // Evaluated after the clearing, which also emptied the header's term; the operation's own
    // setting then normally decides. The button and the notice are opposites: when one cannot be
    // used, the other is shown.
    const bool habilita = m_.Entrada().Campos().CodPrazo.trimmed().isEmpty() &&
                          campoOperacao(m_, &TCdoperc::GetUsaformadepagamento) == QLatin1String("S");
    v.Habilitar(QStringLiteral("btnFormaPagamento"), habilita);
    v.Mostrar(QStringLiteral("sbInformacaoPrazo"), !habilita);
    PMostraResumoFormasPagamento();
    return false;
}

// ---------------------------------------------------------------- checks before billing

bool TFinanceiroFatura::FValidaFormasPagamento()
{
    if (!formaPagamento_)
        return true;
    const TCdoperc* op = operacao(m_);
    if (op && op->GetNotacomplementodifal()) {
        // A complementary DIFAL invoice is billed without payment forms. Destroying the composite
        // here makes the later steps find none, and it happens before the references below are
        // taken.
        formaPagamento_.reset();
        return true;
    }
    IVisaoFatura& v = m_.Visao();
    const TFormaPagamentoMovanta& forma = *formaPagamento_;
    const TCondicaoPagamento& condicao = forma.GetCondicao();
    const QString prazo = condicao.GetCodPrazo().trimmed();
    const auto focaBotao = [&v] {
        if (v.Habilitado(QStringLiteral("btnFormaPagamento")))
            v.Focar(QStringLiteral("btnFormaPagamento"));
    };

    const double receber = forma.GetValorReceber();
    // The discount must stay strictly below the receivable: for 100,00 a discount of 100,00 is
    // refused and 99,99 passes. Without a receivable above 0.001 the discount is not compared.
    if (acimaDeZero(receber) && !(receber > m_.Numero(QStringLiteral("DescRec")))) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor do desconto do contas a receber deverá ser menor que valor "
                                                   "informado na forma de pagamento receber."));
        return false;
    }
    // Relies on the DiferencaTotal field, so PAtualizaTotaisFormasPagamento must have run after
    // the last change of values or forms.
    if (campoOperacao(m_, &TCdoperc::GetUsaformadepagamento) == QLatin1String("S") &&
        !iguais(m_.Numero(QStringLiteral("DiferencaTotal")), 0)) {
        v.MostrarPagina(QStringLiteral("PageControl1"), QStringLiteral("Fatur"));
        TMessageUtil::MostrarAlerta(QStringLiteral("O valor total da nota fiscal/pedido deverá ser igual ao valor total "
                                                   "das formas de pagamento."));
        focaBotao();
        return false;
    }
    const bool temParcelas = condicao.GetParcelas() && condicao.GetParcelas()->Count() > 0;
    const auto fat = m_.Parametros()->RetornaParafat();
    // With one receivable per invoice a term code is required, unless the operation is of type
    // "C", or a credit, installments or the credit of an imported pre-sale is present. That
    // pre-sale lookup stands last and runs only when everything before it holds.
    if (fat && fat->GetUmreceberpornota().trimmed() == QLatin1String("S") &&
        campoOperacao(m_, &TCdoperc::GetTpoperacao) != QLatin1String("C") && prazo.isEmpty() &&
        iguais(forma.GetValorCredito(), 0) && !temParcelas && iguais(FCreditoPreVendaImportada(numOrdem(m_)), 0)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Informar prazo de pagamento, em formas de pagamento, aba receber, aba prazo."));
        return false;
    }
    const TCliente* cliente = m_.Entrada().Cliente();
    // A customer with a predefined term may not have installments entered without a term code,
    // unless a credit, a payment at sight or a covenant is involved.
    if (prazo.isEmpty() && cliente && !cliente->GetPrazopgtoliberado().trimmed().isEmpty() &&
        iguais(FCreditoPreVendaImportada(numOrdem(m_)), 0) && iguais(forma.GetValorCredito(), 0) &&
        !forma.PagamentoAVista() && !FPossuiConvenio() && temParcelas) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Informar prazo de pagamento pré-definido para este cliente, em "
                                                   "formas de pagamento, aba receber, aba prazo."));
        return false;
    }
    const QString tipoVenda = m_.Entrada().Campos().TipoVenda.trimmed();
    if (!prazo.isEmpty() && !tipoVenda.isEmpty() && !FPrazoPermitidoTipoVenda(prazo, tipoVenda)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O tipo de venda não possui o prazo informado na forma de pagamento receber."));
        return false;
    }
    // Only the term "000" skips this test. A sale type marked as at sight refuses any other code,
    // and an empty one as well.
    if (!tipoVenda.isEmpty() && prazo != QLatin1String("000")) {
        if (TTipovendaDao(m_.Conexao()).VendaAVista(tipoVenda).trimmed() == QLatin1String("S")) {
            TMessageUtil::MostrarInformacao(QStringLiteral("O tipo de venda do pedido só aceita pagamento à vista."));
            return false;
        }
    }
    return true;
}

bool TFinanceiroFatura::FValidaRegimeCaixa()
{
    IVisaoFatura& v = m_.Visao();
    const QString tipo = campoOperacao(m_, &TCdoperc::GetTpoperacao);
    // The cash-basis rules apply only when the invoice is issued; without that, or for operations
    // of type "A", "B" or "D", the check passes.
    if (!emitirNF(m_) || tipo == QLatin1String("A") || tipo == QLatin1String("B") || tipo == QLatin1String("D"))
        return true;
    if (campoOperacao(m_, &TCdoperc::GetUsaformadepagamento) != QLatin1String("S")) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("Para filial configurada com regime tributário Lucro Presumido em regime de Caixa,  \r"
                           "o parâmetro \"Usa forma de pagamento na emissão da nota fiscal\" do tipo de operação,\r"
                           "deverá estar marcado para notas emitidas na rotina \"Digitação/Emissão de NF\".      "));
        return false;
    }
    const TFormaPagamentoMovanta* forma = formaPagamento_.get();
    // Unlike FValidaFormasPagamento, a missing composite is refused here, since there is no
    // payment to judge.
    if (!forma)
        return false;
    TDadosEmpresa empresa;
    TValidaRegimeTributario::PCarregaRegimeEmpresa(m_.Conexao(), TMotorFatura::Filial(), empresa);
    TDadosPrazoPagamento prazo;
    const TPedidoc* cab = m_.Entrada().PedidoC();
    // The term of the order's header wins; the composite's term is used only when the header is
    // missing or has none.
    prazo.CodPrazo = cab && !cab->GetCodprazo().trimmed().isEmpty() ? cab->GetCodprazo().trimmed()
                                                                     : forma->GetCondicao().GetCodPrazo().trimmed();
    prazo.FormaPagamento = forma;
    prazo.DataEmissao = formatoBR::lerData(v.Texto(QStringLiteral("Dt_Emissao")));
    const TCdoperc* op = operacao(m_);
    // This kind of operation skips the test that demands a receivable and answers only to the list
    // of payments not permitted.
    if (op && op->GetFaturamentoEntregaFutura() == 2)
        return !TValidaRegimeTributario::FPagamentoNaoPermitido(m_.Conexao(), empresa, prazo);
    if (TValidaRegimeTributario::FPagamentoExigeReceber(m_.Conexao(), empresa, FOperacaoGeraReceber(), prazo))
        return false;
    return !TValidaRegimeTributario::FPagamentoNaoPermitido(m_.Conexao(), empresa, prazo);
}

bool TFinanceiroFatura::ContaCxaExit2()
{
    IVisaoFatura& v = m_.Visao();
    const QString controle = QStringLiteral("ContaCxa");
    const QString conta = v.Texto(controle).remove(QLatin1Char('.')).trimmed();
    if (!v.Habilitado(controle) || !v.Visivel(controle) || conta.isEmpty())
        return true;
    // Operations of type "A" and sales returns need a debit account, all others a credit one; an
    // account of the other nature is not accepted.
    const bool debito = campoOperacao(m_, &TCdoperc::GetTpoperacao) == QLatin1String("A") ||
                        campoOperacao(m_, &TCdoperc::GetDevvenda) == QLatin1String("S");
    QString cadastrada;
    // The lookup also fills cadastrada, whose length then decides whether the account is analytic:
    // more than 6 characters. "1101001", with 7, passes, while "110100" is refused.
    const bool existe =
        TPcontasDao(m_.Conexao()).LeContaDaNatureza(conta, debito ? QStringLiteral("D") : QStringLiteral("C"), cadastrada);
    QString mensagem;
    if (!existe)
        mensagem = QStringLiteral("Conta caixa não cadastrada ou inválida.");
    else if (cadastrada.trimmed().size() <= 6)
        mensagem = QStringLiteral("Conta caixa deve ser analítica.");
    if (mensagem.isEmpty())
        return true;
    TMessageUtil::MostrarInformacao(mensagem);
    v.DefinirTexto(controle, {});
    v.Focar(controle);
    return false;
}

// ---------------------------------------------------------------- cash account and financial discount

void TFinanceiroFatura::ContaCxaChange()
{
    // Keeps the lookup field on the same account as the typed one, without dots.
    m_.Visao().DefinirTexto(QStringLiteral("MostraContaCxa"),
                            m_.Visao().Texto(QStringLiteral("ContaCxa")).remove(QLatin1Char('.')).trimmed());
}

void TFinanceiroFatura::ContaCxaExit(bool UltimaTeclaEnter)
{
    // The account is checked here only when the field is left with Enter. The answer is not
    // needed, since a refused account is already cleared and focused again by ContaCxaExit2.
    if (UltimaTeclaEnter)
        ContaCxaExit2();
}

void TFinanceiroFatura::MostraContaCxaExit(bool UltimaTeclaEnter) { ContaCxaExit(UltimaTeclaEnter); }

void TFinanceiroFatura::MostraContaCxaClick(const QString& Conta)
{
    // The composite carries its own copy of the account, so both are written together; without a
    // composite only the field changes.
    m_.Visao().DefinirTexto(QStringLiteral("ContaCxa"), Conta);
    if (formaPagamento_)
        formaPagamento_->ContaCxa = Conta;
}

void TFinanceiroFatura::DescRecExit(bool UltimaTeclaEnter)
{
    if (UltimaTeclaEnter && m_.Visao().Habilitado(QStringLiteral("CBxBanco")))
        m_.Visao().Focar(QStringLiteral("CBxBanco"));
}

bool TFinanceiroFatura::DescRecKeyPress(QChar Tecla)
{
    // The period and the minus sign are refused: the comma is the decimal separator, and no
    // negative discount can be typed.
    return (Tecla >= QLatin1Char('0') && Tecla <= QLatin1Char('9')) || Tecla == QLatin1Char(',') || Tecla == QChar(0x08);
}
