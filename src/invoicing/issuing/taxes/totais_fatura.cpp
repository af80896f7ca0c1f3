/*
 * Keeps the invoice screen, the invoice document and the invoice total in step. The screen's edits
 * are the shared state: values are read from them by name, pushed into the document's header, and
 * results are written back as text. Change handlers mostly push the header, while exit handlers
 * check the field and run the full refresh. That refresh uses the tax engine when a note is
 * issued; a second path builds the total from the order and adds taxes step by step. The header
 * must be pushed before each engine run, because the engine works on the document and not on the
 * screen.
 */
#include "invoicing/issuing/run/execucao_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/taxes/consultas_impostos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/extenso.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/estados.h"
#include "refdata/filiais/filiais.h"

#include <QDate>
#include <cmath>
#include <functional>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// An exact comparison of doubles would report changes that are only binary noise and call setters
// for nothing.
bool diferente(double A, double B) { return std::abs(A - B) > 1e-9; }

}  // namespace

// The document may still point at the payment composite that the form owns. The link is cut only
// if it is that very object, so another result stored meanwhile survives. The document and the
// financial part must still exist at this moment.
TTotaisFatura::~TTotaisFatura()
{
    TVendaNF* doc = m_.Documento();
    if (doc && doc->FormaPagamentoResultado && doc->FormaPagamentoResultado.get() == m_.Financeiro().FFormaPagamento())
        doc->FormaPagamentoResultado.reset();
}

// --- the edits and flags ----------------------------------------------------

double TTotaisFatura::valor(const QString& Edit) const { return m_.Numero(Edit); }

// The edit keeps two decimals, so a value written here and read back through valor has lost
// anything finer than cents.
void TTotaisFatura::defineValor(const QString& Edit, double Valor)
{
    m_.Visao().DefinirTexto(Edit, formatoBR::numero(Valor, 2));
}

bool TTotaisFatura::marcado(const QString& Check) const { return m_.Marcado(Check); }

bool TTotaisFatura::emiteNF() const { return marcado(u"CheckImprimir"_s); }

bool TTotaisFatura::serieD() const { return m_.Visao().Indice(u"rgTipoNota"_s) == 1; }

// A zero-based index, negative while nothing is chosen. The order's header stores the same choice
// as text and one higher.
int TTotaisFatura::tipoFrete() const { return m_.Visao().Indice(u"TipoFrete"_s); }

// The engine's operation has priority over the entry form's. Both can be missing, so callers test
// the result for null.
const TCdoperc* TTotaisFatura::operacao() const
{
    return m_.CdOperc() ? m_.CdOperc() : m_.Entrada().CdOperc();
}

QString TTotaisFatura::letraOperacao() const { return m_.Entrada().TpOperacao(); }

QString TTotaisFatura::numOrdem() const { return m_.Visao().Texto(u"NumOrdem"_s).trimmed(); }

// Drops each line that contains the text, not just the first. An empty text would match every line
// and clear the memo.
void TTotaisFatura::removeLinhas(const QString& Contendo)
{
    QStringList linhas = m_.Visao().Linhas(u"DadosAdic"_s);
    linhas.removeIf([&](const QString& l) { return l.contains(Contendo); });
    m_.Visao().DefinirLinhas(u"DadosAdic"_s, linhas);
}

void TTotaisFatura::adicionaLinha(const QString& Linha)
{
    m_.Visao().DefinirLinhas(u"DadosAdic"_s, m_.Visao().Linhas(u"DadosAdic"_s) << Linha);
}

bool TTotaisFatura::faturando() const { return m_.Execucao().FFaturando(); }

// --- pushing the header values ---------------------------------------------

void TTotaisFatura::PAtualizaCabecalhoDocumento()
{
    // The edits are read once and go to two targets, the document's header and the entry document.
    // Either may be absent without stopping the other, and a setter is called only when its value
    // really changed.
    const double descRec = valor(u"DescRec"_s), frete = valor(u"Frete"_s), outras = valor(u"OutrasDespesas"_s),
                 descVlr = valor(u"DescontoVlr"_s), descPerc = valor(u"DescontoPerc"_s), seguro = valor(u"Seguro"_s);
    const int tipo = tipoFrete();
    TVendaNF* doc = m_.Documento();
    TPedidoc* cab = doc && doc->vCabecalho ? doc->vCabecalho.get() : nullptr;
    if (cab) {
        if (diferente(cab->GetDescfinanceiro(), descRec))
            cab->SetDescfinanceiro(descRec);
        if (diferente(cab->GetFrete(), frete))
            cab->SetFrete(frete);
        if (diferente(cab->GetOutrasdespesas(), outras))
            cab->SetOutrasdespesas(outras);
        if (diferente(cab->GetDescontovlr(), descVlr))
            cab->SetDescontovlr(descVlr);
        if (diferente(cab->GetDescontoperc(), descPerc))
            cab->SetDescontoperc(descPerc);
        // No freight type chosen (the screen not set up yet) keeps the order's.
        const QString codigo = QString::number(tipo + 1);
        // Index 0 on the screen is stored as "1" in the header.
        if (tipo >= 0 && cab->GetTipofrete() != codigo)
            cab->SetTipofrete(codigo);
        if (diferente(cab->GetSeguro(), seguro))
            cab->SetSeguro(seguro);
    }
    if (TDigitacaoEmissaoNfBO* d = m_.FDocumentoDigitacao()) {
        if (diferente(d->Frete(), frete))
            d->SetFrete(frete);
        if (diferente(d->OutrasDespesas(), outras))
            d->SetOutrasDespesas(outras);
        if (diferente(d->DescontoVlr(), descVlr))
            d->SetDescontoVlr(descVlr);
        if (diferente(d->DescontoPerc(), descPerc))
            d->SetDescontoPerc(descPerc);
        // The entry document takes the screen's index as it is, without the shift by one used for
        // the header.
        if (tipo >= 0 && d->TipoFrete() != tipo)
            d->SetTipoFrete(tipo);
        if (diferente(d->Seguro(), seguro))
            d->SetSeguro(seguro);
    }
    // The withheld IRRF shown as a discount on the DANFE.
    if (cab && doc->RetencoesImpostosProdutos && doc->RetencoesImpostosProdutos->GetVlrIrrf() > 0.0001) {
        auto paranf = m_.Parametros()->RetornaParanf();
        if (paranf && paranf->GetExibeIRRFComoDescontoDANFE() == 1) {
            // A discount of 50.00 with IRRF of 15.00 is stored as 65.00. The sum starts from the
            // edit and not from the header, so repeated calls do not pile up the tax. A header
            // exists only together with a document, which is why doc needs no test of its own
            // here.
            const double irrf = valor(u"edtRetIRRF"_s);
            cab->SetDescontovlr(irrf > 0.0001 ? descVlr + irrf : descVlr);
        }
    }
}

// --- the refresh ------------------------------------------------------------

bool TTotaisFatura::FAtualizaTotaisNota()
{
    // Returns false without a document or after an error, which is shown to the user here; values
    // already written before the error stay in place. On success the document carries the new
    // taxes and total, and ValorNotaFiscal shows the result.
    TVendaNF* doc = m_.Documento();
    if (!doc || !doc->vCabecalho)
        return false;
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = operacao();
    // When the taxes are typed in, the amounts of an earlier run must not linger. The values on
    // the screen are put in further down.
    if (FComplementoImpostosInformados()) {
        doc->SetTotalIPI(0);
        doc->SetTotalBaseIPI(0);
        doc->SetTotalICMS(0);
        doc->SetTotalBaseICMS(0);
        doc->AliqICMS = 0;
        doc->SetTotalICMSST(0);
        doc->SetTotalBaseICMSST(0);
        doc->PercIvaSubstribSaida = 0;
        doc->TotalNF = 0;
    }
    try {
        if (emiteNF()) {
            PAtualizaCabecalhoDocumento();
            doc->CampoLivre1 = v.Texto(u"ECampoLivre1"_s);
            doc->CampoLivre2 = v.Texto(u"ECampoLivre2"_s);
            doc->CampoLivre3 = v.Texto(u"ECampoLivre3"_s);
            doc->CampoLivre4 = v.Texto(u"ECampoLivre4"_s);
            doc->CampoLivre5 = valor(u"ECampoLivre5"_s);
            doc->CampoLivre6 = valor(u"ECampoLivre6"_s);
            doc->CampoLivre7 = valor(u"ECampoLivre7"_s);
            doc->CampoLivre8 = valor(u"ECampoLivre8"_s);
            const QString data9 = v.Texto(u"ECampoLivre9"_s);
            // The first text is the empty date mask. Neither it nor an invalid date touches
            // CampoLivre9, which then keeps its earlier value.
            if (data9 != u"  /  /    "_s && !data9.trimmed().isEmpty()) {
                // A date kept as its serial number of days (30/12/1899 is 0).
                const QDate d = formatoBR::lerData(data9);
                // 31/12/1899 becomes 1 and 01/01/1900 becomes 2.
                if (d.isValid())
                    doc->CampoLivre9 = static_cast<double>(QDate(1899, 12, 30).daysTo(d));
            }
            // The rate on the screen applies to each item that has an INSS entry, and it has to be
            // in place before the taxes are calculated.
            const double inss = valor(u"edINSS"_s);
            if (doc->vItens)
                for (const auto& item : doc->vItens->Itens())
                    if (auto& imp = item->GetImpostos(); imp && imp->GetINSS())
                        imp->GetINSS()->SetAliquota(inss);
            TEmissorNFBO::getInstancia(m_.Conexao(), TMotorFatura::Filial(), nullptr)->DefineTipoNota(*doc, serieD());

            // The ICMS on autonomous freight of the last tax run leaves the
            // other expenses (series D has the form's own in them instead:
            // taking both would count it twice).
            const bool freteDoMotor = !serieD();
            // With 130.00 in the edit and 30.00 from the last run, 100.00 goes into this one. The
            // lower limit of 0 covers an edit the user has meanwhile set below the old freight
            // ICMS.
            if (freteDoMotor)
                defineValor(u"OutrasDespesas"_s,
                            std::max(0.0, valor(u"OutrasDespesas"_s) - doc->GetTotalFreteAutonomo()));
            // The push at the start still carried the old freight ICMS in the other expenses, so
            // the header is brought up to date again before the snapshot and the run.
            PAtualizaCabecalhoDocumento();
            // What the tax engine reads of the header: a second run over the
            // same values gives the same taxes, so it is spared.
            auto cabecalho = [&] {
                // The tuple holds copies, so the snapshot does not follow later changes to the
                // header and can be compared with it after them.
                const TPedidoc& c = *doc->vCabecalho;
                return std::tuple(c.GetDescfinanceiro(), c.GetFrete(), c.GetOutrasdespesas(), c.GetDescontovlr(),
                                  c.GetDescontoperc(), c.GetTipofrete(), c.GetSeguro());
            };
            const auto calculado = cabecalho();
            bool informou = false;
            TImpostoBO* motor = TImpostoBO::getInstancia(m_.Conexao(), TMotorFatura::Filial());
            motor->CalcularImpostos(*doc, false);
            doc->TotalNFSe = motor->RetornaTotalNFServico(*doc);
            // A total typed into an enabled VlrNota beats the engine's. Zero counts as not typed,
            // and only the engine's total is rounded here.
            auto totalNF = [&] {
                if (v.Habilitado(u"VlrNota"_s) && valor(u"VlrNota"_s) > 0)
                    doc->TotalNF = valor(u"VlrNota"_s);
                else
                    doc->TotalNF = FArredonda(2, motor->RetornaTotalNF(*doc, m_.Execucao().FFaturando()));
            };
            totalNF();

            // Only an enabled edit with a positive value replaces the calculated amount, so a
            // typed zero has no effect. One such value is enough to force the second run.
            auto informado = [&](const QString& Edit, auto Definir) {
                if (v.Habilitado(Edit) && valor(Edit) > 0) {
                    Definir(valor(Edit));
                    informou = true;
                }
            };
            informado(u"ValorIpi"_s, [&](double x) { doc->SetTotalIPI(x); });
            informado(u"BaseIpi"_s, [&](double x) { doc->SetTotalBaseIPI(x); });
            informado(u"ValorIcm"_s, [&](double x) { doc->SetTotalICMS(x); });
            informado(u"BaseIcm"_s, [&](double x) { doc->SetTotalBaseICMS(x); });
            informado(u"IcmsSubsTrib"_s, [&](double x) { doc->SetTotalICMSST(x); });
            informado(u"BaseCalcSubsTrib"_s, [&](double x) { doc->SetTotalBaseICMSST(x); });
            informado(u"edtPercMVA"_s, [&](double x) { doc->PercIvaSubstribSaida = x; });
            informado(u"edtAliqIcms"_s, [&](double x) { doc->AliqICMS = x; });

            // The carrier, vehicle and volumes of the tab, and the withheld
            // taxes beside the total.
            m_.Transporte().PAtualizaDadosTransporte();
            m_.Impostos().PAtualizaRetencoes(doc->GetTotalRetencoesServico() > 0);

            // This run's freight ICMS shows in the other expenses.
            if (freteDoMotor)
                defineValor(u"OutrasDespesas"_s, valor(u"OutrasDespesas"_s) + doc->GetTotalFreteAutonomo());

            // The reduced ICMS is carried as a discount in money: the percentage is cleared so
            // that two discounts do not apply together, and the amount replaces what DescontoVlr
            // held.
            if (FICMSBaseReduzida() && doc->GetTotalICMSReduzido() > 0) {
                defineValor(u"DescontoPerc"_s, 0);
                defineValor(u"DescontoVlr"_s, doc->GetTotalICMSReduzido());
                defineValor(u"edVlrIcmsRed"_s, doc->GetTotalICMSReduzido());
            } else {
                defineValor(u"edVlrIcmsRed"_s, 0);
            }

            // Freight ICMS and the reduced ICMS were written to the edits after the snapshot, so
            // this push can make the header differ from it. Other expenses of 100.00 that became
            // 130.00 lead to a second run; unchanged values with nothing typed do not.
            PAtualizaCabecalhoDocumento();
            if (informou || cabecalho() != calculado) {
                motor->CalcularImpostos(*doc, false);
                doc->TotalNFSe = motor->RetornaTotalNFServico(*doc);
            }
            defineValor(u"VlrIcmsDeson"_s, doc->GetTotalICMSDesonerado());
            // Repeated because the second run may have changed the taxes the total is built from.
            totalNF();

            // From here on, special kinds of note replace the calculated total. Where more than
            // one condition holds, the last one wins. This one takes VlrNota even when the edit is
            // disabled, unlike totalNF.
            if (op && valor(u"VlrNota"_s) > 0 && op->GetNotaComplementoFCP()) {
                doc->TotalNF = valor(u"VlrNota"_s);
                if (doc->vCabecalho && doc->vCabecalho->GetCdoperc()) {
                    doc->vCabecalho->GetCdoperc()->SetNop(m_.Entrada().Campos().CFOPCabec);
                    doc->vCabecalho->GetCdoperc()->SetNop2(m_.Entrada().Campos().CFOPCabec2);
                }
                const double fcp = valor(u"edtValorFCP"_s), aliq = valor(u"edtAliqFCP"_s);
                const bool st = marcado(u"chkFCPST"_s);
                // The amount goes to one pair of fields and zeros to the other, so changing the
                // checkbox leaves nothing behind. With 50.00 at 2% and the box marked, the ST pair
                // gets 50.00 and 2 and the plain pair gets zeros.
                doc->TotalFCPComplemento = st ? 0 : fcp;
                doc->AliqFCPComplemento = st ? 0 : aliq;
                doc->TotalFCPSTComplemento = st ? fcp : 0;
                doc->AliqFCPSTComplemento = st ? aliq : 0;
            }
            if (op && m_.Entrada().ValorFreteAnulado() > 0 && letraOperacao() == u"B"_s &&
                op->GetNotaAnulacaoFrete() == 1)
                doc->TotalNF = m_.Entrada().ValorFreteAnulado();
            if (op && doc->CreditoICMS && doc->CreditoICMS->GetValor_Credito_ICMS() > 0 && op->GetNotaCreditoICMS() == 1)
                doc->TotalNF = doc->CreditoICMS->GetValor_Credito_ICMS();

            // Written only after the replacements above, so the screen shows the final total.
            defineValor(u"ValorNotaFiscal"_s, doc->GetTotalNota());

            auto paranf = m_.Parametros()->RetornaParanf();
            if (m_.Impostos().FOperacaoImportacao() && paranf && paranf->GetCalcbaseicmsimportacao() == 1) {
                defineValor(u"ValorIpi"_s, doc->GetTotalIPI());
                defineValor(u"BaseIpi"_s, doc->GetTotalBaseIPI());
                defineValor(u"ValorIcm"_s, doc->GetTotalICMS());
                defineValor(u"BaseIcm"_s, doc->GetTotalBaseICMS());
            }

            if (m_.Financeiro().FFormaPagamento())
                m_.Financeiro().PRateiaRetencoes(valor(u"Retencoes"_s), doc->TipoNota != 1);
        } else {
            PAtualizaCabecalhoDocumento();
            const TDigitacaoEmissaoNfBO* d = m_.FDocumentoDigitacao();
            // Without a note the tax engine does not run: the order's total plus other expenses
            // and insurance is all that counts. A missing entry document contributes zero.
            defineValor(u"ValorNotaFiscal"_s,
                        (d ? d->OutrasDespesas() : 0) + FTotalPedido() + (d ? d->Seguro() : 0));
            // The receivables of the order take it as the sale's value.
            if (TFormaPagamentoMovanta* forma = m_.Financeiro().FFormaPagamento())
                forma->GetCondicao().SetValorVenda(valor(u"ValorNotaFiscal"_s));
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro ao atualizar dados da venda. "_s + u"\r"_s + MensagemDe(e));
        return false;
    }
    // The document refers to the form's composite; the form keeps owning it.
    TFormaPagamentoMovanta* forma = m_.Financeiro().FFormaPagamento();
    // Sharing ownership with an empty pointer gives one that refers to the composite but never
    // deletes it. It also cannot keep the composite alive, which is why the destructor has to
    // clear it.
    doc->FormaPagamentoResultado =
        forma ? std::shared_ptr<TFormaPagamentoMovanta>(std::shared_ptr<void>(), forma) : nullptr;
    return true;
}

// --- the total without the tax engine -------------------------------------

void TTotaisFatura::PCalculaValorNotaFiscal()
{
    // Ordinary notes get their total from the tax engine. The rest of the method serves series D
    // and sales without a note, so below this point emiteNF() implies series D.
    if (emiteNF() && !serieD()) {
        FAtualizaTotaisNota();
        return;
    }
    double total = 0;
    if (FComplementoImpostosInformados()) {
        total = valor(u"VlrNota"_s) + valor(u"OutrasDespesas"_s) + valor(u"Seguro"_s);
    } else {
        const bool devolucao = FDevolucaoImpostosInformados();
        // The last argument is false for a return whose taxes are typed in; the IPI and ST of such
        // a return are added from the edits further down.
        total = m_.Entrada().PII_CalculaValorPedidoQ(
            TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, m_.Entrada().Campos().CodPedido, true,
            valor(u"DescontoPerc"_s), valor(u"DescontoVlr"_s), FValorFreteTotalNota(), 0, valor(u"OutrasDespesas"_s),
            valor(u"Seguro"_s), QString::number(tipoFrete() + 1), 0, emiteNF() && !devolucao);
        if (!emiteNF() && valor(u"edtVlrDescontoAtacado"_s) > 0)
            total -= valor(u"edtVlrDescontoAtacado"_s);
        // Indexes 0 and 3 are the freight types whose amount joins the total here, and only if
        // somaFreteCif() agrees.
        if (emiteNF() && somaFreteCif() && (tipoFrete() == 0 || tipoFrete() == 3))
            total += valor(u"Frete"_s);
        if (devolucao)
            total += valor(u"ValorIpi"_s) + valor(u"IcmsSubsTrib"_s);
        if (emiteNF()) {
            if (TVendaNF* doc = m_.Documento())
                total -= doc->GetTotalICMSDesonerado();
        } else {
            defineValor(u"VlrIcmsDeson"_s, 0);
        }
    }
    // This write has to come before the steps below, since they read the edit and add to it.
    // Writing the local total again later would drop what they added.
    defineValor(u"ValorNotaFiscal"_s, total);
    // The ST of the items (typed in by hand or computed) and the ICMS of an
    // import each add to ValorNotaFiscal themselves.
    if (emiteNF())
        m_.Impostos().PCalculaSTSaida();
    if (valor(u"Frete"_s) > 0)
        defineValor(u"ValorNotaFiscal"_s, valor(u"ValorNotaFiscal"_s) + FValorIPIFrete());
    if (emiteNF())
        m_.Impostos().PCalculaBaseICMSImportacao();

    // IPI on taxed other expenses, spread over the items with IPI.
    const TCdoperc* op = operacao();
    // Collects the lines first, because the share of each one needs the sum over the lines with an
    // IPI rate.
    if (op && op->GetOutrasdespesastributadas() == u"S"_s) {
        TSQLQuery q(m_.Conexao());
        TPedidoiDaoImpl(m_.Conexao())
            .AbreTotaisIpi(q, TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, m_.Entrada().Campos().CodPedido);
        QList<std::pair<double, double>> linhas;
        double s = 0;
        for (; !q.Eof(); q.Next()) {
            const double t = q.FieldByName(u"TOTALITEM"_s).AsFloat(), a = q.FieldByName(u"ALIQIPI"_s).AsFloat();
            linhas << std::pair{t, a};
            if (a > 0)
                s += t;
        }
        // Without a taxed line there is nothing to spread over, and the division below would be by
        // zero.
        if (s != 0) {
            const double outras = valor(u"OutrasDespesas"_s);
            // Read again from the edit, because ST, freight IPI and import ICMS may have been
            // added since the local total was last written.
            total = valor(u"ValorNotaFiscal"_s);
            // Expenses of 100.00 over lines of 300.00 at 10% and 100.00 at 5% have shares of 0.75
            // and 0.25 and add 7.50 + 1.25 = 8.75. Lines at 0% add nothing. Each share is rounded
            // to two decimals, so three equal lines count 0.33 each.
            for (const auto& [t, a] : linhas)
                total += outras * FArredondaFormato(2, t / s) * a / 100;
            defineValor(u"ValorNotaFiscal"_s, total);
        }
    }
}

// --- predicates -------------------------------------------------------------

bool TTotaisFatura::FComplementoImpostosInformados()
{
    // Only letters C and D qualify, in upper case. Without NF-e that is enough; with it,
    // adjustment codes 1 and 2 are excluded. A missing operation has an empty code and therefore
    // still gives true.
    const QString letra = letraOperacao();
    if (letra != u"C"_s && letra != u"D"_s)
        return false;
    if (!m_.FUsaNFe())
        return true;
    const TCdoperc* op = operacao();
    const QString ajuste = op ? op->GetNfeajuste() : QString();
    return ajuste != u"1"_s && ajuste != u"2"_s;
}

bool TTotaisFatura::FDevolucaoImpostosInformados()
{
    // Both the operation and the invoicing parameters must ask for typed taxes. If the IPI or the
    // ST of the note is not shown separately, the answer is false all the same.
    const TCdoperc* op = operacao();
    auto paranf = m_.Parametros()->RetornaParanf();
    if (!op || op->GetDevcmp() != u"S"_s || !paranf || paranf->GetInformaimpostosdevolucao() != u"S"_s)
        return false;
    return !FIPINaoDestacado() && !m_.Impostos().FSTNaoDestacado();
}

double TTotaisFatura::FTotalPedido()
{
    // A stored total above 0.001 is taken as it is; otherwise the total is rebuilt from the
    // order's items.
    if (const double gravado = TPedidocDaoImpl(m_.Conexao()).TotalDoPedidoNota(TMotorFatura::Filial(), numOrdem());
        gravado > 0.001)
        return gravado;
    TSQLQuery q(m_.Conexao());
    TConsultasImpostosFatura(m_.Conexao()).AbreItensComTruncamento(q, TMotorFatura::Filial(), numOrdem());
    double total = 0;
    for (; !q.Eof(); q.Next()) {
        // Rounding acts on the running total after each item and not once at the end. Three units
        // at 3.339 make 10.017, which becomes 10.02, or 10.01 when TRUNCAVALOR is 1.
        const double linha = total + (q.FieldByName(u"PRECOUNIT"_s).AsFloat() - q.FieldByName(u"DESCONTOVLR"_s).AsFloat()) *
                                         q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        total = q.FieldByName(u"TRUNCAVALOR"_s).AsInteger() == 1 ? FArredonda(2, FTruncaDecimais(2, linha))
                                                                  : FArredonda(2, linha);
    }
    return total;
}

// --- the discount written back ----------------------------------------------

void TTotaisFatura::gravaDescontoNoPedido()
{
    const double perc = valor(u"DescontoPerc"_s), vlr = valor(u"DescontoVlr"_s);
    m_.Conexao()->ExecutarEmTransacao([&] {
        // A row that already holds the discount is left alone: closing the
        // form after a billing writes nothing more.
        TPedidocDaoImpl(m_.Conexao())
            .GravaDesconto(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, m_.Entrada().Campos().CodPedido, vlr,
                           perc);
    });
    // Comes after the transaction, so an exception from the write leaves the entry form with the
    // discount it had.
    m_.Entrada().DefinirDesconto(perc, vlr);
}

void TTotaisFatura::PGravaDescontoPedido()
{
    // While a billing is running the order is not touched from here.
    if (faturando())
        return;
    try {
        // If the write fails, the user is told and the additional data are not rebuilt.
        gravaDescontoNoPedido();
    } catch (const std::exception&) {
        TMessageUtil::MostrarInformacao(u"Erro ao recalcular o rateio"_s);
        return;
    }
    m_.Textos().PMontaDadosAdicionais(true);
}

// --- value checks and small steps ------------------------------------------

bool TTotaisFatura::FValidaValorNaoNegativo(const QString& Edit, const QString& Nome)
{
    // Only an enabled edit with a negative value fails; zero passes. On failure the edit is
    // brought into view, focused and emptied, so the negative value does not reach a later
    // calculation.
    IVisaoFatura& v = m_.Visao();
    if (!v.Habilitado(Edit) || valor(Edit) >= 0)
        return true;
    v.Mostrar(Edit, true);
    v.Focar(Edit);
    TMessageUtil::MostrarAlerta(u"O campo %1 não pode ser menor que zero."_s.arg(Nome));
    v.DefinirTexto(Edit, QString());
    return false;
}

void TTotaisFatura::PSomaImpostosVlrNota()
{
    // VlrNota is filled only while it is open for typing, with the typed IPI plus ST: 20.00 and
    // 30.00 give 50.00.
    if (m_.Visao().Habilitado(u"VlrNota"_s))
        defineValor(u"VlrNota"_s, valor(u"ValorIpi"_s) + valor(u"IcmsSubsTrib"_s));
}

void TTotaisFatura::PCopiaDadosPreVisualizacao()
{
    TVendaNF* doc = m_.Documento();
    if (!doc)
        return;
    IVisaoFatura& v = m_.Visao();
    // The reference leads to the document's own transport record, so a preview changes the
    // document itself and not a copy.
    const std::shared_ptr<TTranspnf>& t = doc->GetTranspnf();
    t->SetPlaca(v.Texto(u"Placa"_s));
    t->SetUfplaca(v.Texto(u"UFVeiculo"_s));
    t->SetRntc(v.Texto(u"MERntRc"_s));
    t->SetQtdvolumes(valor(u"QtdVolumes"_s));
    t->SetEspecie(v.Texto(u"Especie"_s));
    t->SetMarcavolume(v.Texto(u"MarcaVolume"_s));
    t->SetNumeracaovolume(v.Texto(u"NumeracaoVolume"_s));
    t->SetPesoliq(valor(u"PesoLiq"_s));
    t->SetPesobruto(valor(u"PesoBruto"_s));
    t->SetNumerolacre(v.Texto(u"NumeroLacre"_s));
    doc->DadosAdicionais = v.Linhas(u"DadosAdic"_s).join(u"\r\n"_s);
}

// --- change handlers ----------------------------------------------------------

void TTotaisFatura::DescontoVlrChange()
{
    // A discount is either an amount or a percentage: a positive value in one edit locks the
    // other, and clearing it opens the other again.
    PAtualizaCabecalhoDocumento();
    m_.Visao().Habilitar(u"DescontoPerc"_s, !(valor(u"DescontoVlr"_s) > 0));
}

void TTotaisFatura::DescontoPercChange()
{
    PAtualizaCabecalhoDocumento();
    m_.Visao().Habilitar(u"DescontoVlr"_s, !(valor(u"DescontoPerc"_s) > 0));
}

void TTotaisFatura::OutrasDespesasChange() { PAtualizaCabecalhoDocumento(); }
void TTotaisFatura::SeguroChange() { PAtualizaCabecalhoDocumento(); }
void TTotaisFatura::ImpostoImportChange() { PAtualizaCabecalhoDocumento(); }

void TTotaisFatura::FreteChange()
{
    // Freight is checked against the discount at each change as well as on leaving the field;
    // other expenses and insurance are checked only on leaving.
    PAtualizaCabecalhoDocumento();
    m_.Checagens().FValidaDescontoFrete(u"Frete"_s);
}

void TTotaisFatura::ValorIpiChange() { PSomaImpostosVlrNota(); }

void TTotaisFatura::ValorNotaFiscalChange() { m_.Financeiro().PAtualizaTotaisFormasPagamento(); }

// --- exit handlers ------------------------------------------------------------

void TTotaisFatura::OutrasDespesasExit()
{
    // Key 13 is Enter. A negative value confirmed with it stops here, before texts, withholdings
    // and totals are worked out from it.
    if (m_.Preparacao().UltimaTecla() == 13 && !FValidaValorNaoNegativo(u"OutrasDespesas"_s, u"outras despesas"_s))
        return;
    m_.Textos().PMontaDadosAdicionais(true);
    m_.Checagens().FValidaDescontoFrete(u"OutrasDespesas"_s);
    m_.Impostos().PRecalculaRetencoesServico();
    FAtualizaTotaisNota();
}

void TTotaisFatura::SeguroExit()
{
    // The result is not needed: a negative value has been emptied by the check, and the refresh
    // goes on with the empty edit.
    if (m_.Preparacao().UltimaTecla() == 13)
        FValidaValorNaoNegativo(u"Seguro"_s, u"seguro"_s);
    m_.Checagens().FValidaDescontoFrete(u"Seguro"_s);
    FAtualizaTotaisNota();
}

void TTotaisFatura::FreteExit()
{
    if (m_.Preparacao().UltimaTecla() == 13) {
        if (!FValidaValorNaoNegativo(u"Frete"_s, u"frete"_s))
            return;
        // For indexes 1 and 4 the freight becomes the note's typed value. This happens only when
        // the field is left with Enter.
        if (tipoFrete() == 1 || tipoFrete() == 4)
            m_.Visao().DefinirTexto(u"VlrNota"_s, m_.Visao().Texto(u"Frete"_s));
    }
    m_.Checagens().FValidaDescontoFrete(u"Frete"_s);
    FAtualizaTotaisNota();
}

void TTotaisFatura::BaseIpiExit() { FValidaValorNaoNegativo(u"BaseIpi"_s, u" valor da base IPI"_s); }

void TTotaisFatura::TipoFreteClick()
{
    // The message only informs; the chosen type stays and the totals are refreshed with it.
    const TCdoperc* op = operacao();
    if (tipoFrete() == 2 && op && op->GetFreteincideicms() == u"S"_s)
        TMessageUtil::MostrarInformacao(
            u"O parâmetro \"frete incide sobre o ICMS\" foi selecionado no tipo de operação, não será utilizado para "
            "essa nota."_s);
    m_.Checagens().FValidaDescontoFrete(u"TipoFrete"_s);
    FAtualizaTotaisNota();
}

void TTotaisFatura::DescontoPercExit(const QString& Sender)
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = operacao();
    // The two lines replace the whole memo, including anything typed there before, and are then
    // formatted like the other texts.
    if (m_.FUsaNFe() && op && op->GetNfeajuste() == u"1"_s) {
        // A transfer of credit names its value in words.
        TVlrExtenso extenso;
        extenso.setValor(valor(u"VlrNota"_s));
        QString palavras = extenso.Texto().simplified();
        // Covers a value for which the conversion yields no words.
        if (palavras.isEmpty())
            palavras = u"ZERO REAIS"_s;
        v.DefinirLinhas(u"DadosAdic"_s,
                        {u"Transferência de crédito nos termos do art. 488 da Parte 1 do Anexo IX do RICMS, "_s + palavras,
                         u"Pedido: "_s + v.Texto(u"NumOrdem"_s)});
        m_.Textos().PFormataMemoDadosAdic();
    }
    PAtualizaCabecalhoDocumento();
    m_.Checagens().FValidaDescontoFrete(Sender);
    FAtualizaTotaisNota();
    // If the transport part answers false, both discount edits stay as they are, enabled or not.
    if (!m_.Transporte().PSaidaValorEstornoCredito())
        return;
    // With both discounts at zero both edits are open; a positive value in one locks the other.
    v.Habilitar(u"DescontoVlr"_s, !(valor(u"DescontoPerc"_s) > 0));
    v.Habilitar(u"DescontoPerc"_s, !(valor(u"DescontoVlr"_s) > 0));
}

bool TTotaisFatura::VlrNotaKeyPress(QChar Tecla)
{
    // Character 8 is backspace. The minus sign is not accepted, so a negative total cannot be
    // typed key by key.
    return Tecla == QChar(8) || Tecla == u',' || Tecla == u'.' || Tecla.isDigit();
}

// --- buttons --------------------------------------------------------------------

void TTotaisFatura::btnInformacaoFreteClick()
{
    TMessageUtil::MostrarInformacao(
        u"O valor do frete  \"CIF\" sempre será somado ao valor total da nota,\r"
        "caso queira emitir uma nota com o frete \"CIF\" sem impactar no valor total,\r"
        "basta deixar o preenchimento do campo \"Frete\"  igual a \"R$ 0,00\"."_s);
}

void TTotaisFatura::btnAjudaClick()
{
    TMessageUtil::MostrarInformacao(
        u"A rotina \"Pré-visualização de impostos na NF-e\" apresentará o DANFE com as informações \r"
        "dos impostos que compõem a nota, tais como IPI, ICMS, DIFAL, ST, TOTAIS DE PIS/COFINS etc.\r"
        "Outras informações que não sejam relativas aos impostos não serão mostradas nessa visualização."_s);
}

void TTotaisFatura::btPrevImpostosClick()
{
    // The refresh comes first so that the dialog works on the values now on the screen.
    FAtualizaTotaisNota();
    if (TVendaNF* doc = m_.Documento())
        TMotorFatura::Dialogos().PrevisaoImpostos(*doc);
}

void TTotaisFatura::btnPrevisaoImpostosClick()
{
    TVendaNF* doc = m_.Documento();
    // Checked before the screen is changed, so leaving here needs nothing restored.
    if (!doc || !TMotorFatura::Dialogos().ImpressoraPadraoNFe())
        return;
    IVisaoFatura& v = m_.Visao();
    const double atacado = doc->vCabecalho ? doc->vCabecalho->GetDescontoAtacado() : 0;
    v.Habilitar(u"btnPrevisaoImpostos"_s, false);
    // The wholesale discount joins the ordinary one only for the preview: 10.00 and 5.00 show as
    // 15.00 while it is open and return to 10.00 afterwards.
    defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) + atacado);
    // The destructor undoes the change on the way out, even if the calculation or the preview
    // throws. The lambda holds references, so what it uses must be declared before this object.
    struct Restaura {
        std::function<void()> f;
        ~Restaura() { f(); }
    } restaura{[&] {
        defineValor(u"DescontoVlr"_s, valor(u"DescontoVlr"_s) - atacado);
        v.Habilitar(u"btnPrevisaoImpostos"_s, true);
    }};
    // The engine reads the header, so the raised discount has to be pushed before the run.
    PAtualizaCabecalhoDocumento();
    TImpostoBO::getInstancia(m_.Conexao(), TMotorFatura::Filial())->CalcularImpostos(*doc, false);
    // Carrier, volumes and additional data are not part of the header push, so they are copied
    // before the preview opens.
    PCopiaDadosPreVisualizacao();
    TMotorFatura::Dialogos().VisualizarDanfePrevia(*doc);
}
