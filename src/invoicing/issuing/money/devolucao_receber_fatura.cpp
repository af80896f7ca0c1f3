/*
 * Carries out the financial side of a return: a sales return is deducted from the receivables of
 * the returned order or turned into customer credit or change, and a purchase return may become
 * supplier credit. Each issue is walked twice. PPerguntasDevolucao first runs the steps with
 * simulando_ set, to collect the user's answers before the transaction, and the real run then
 * takes the same path and reuses those answers. Receivables are changed in memory, in docuRec_ and
 * moviRec_, and aplicaDevolucoes writes them at the end. The flags and answers that must outlive
 * one call are held by the engine's Financeiro object.
 */
#include "invoicing/issuing/money/devolucao_receber_fatura.h"

#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura_comum.h"
#include "invoicing/issuing/money/pcontas_dao.h"
#include "invoicing/issuing/run/receber_formularios_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/money/venda_nf_pagamento.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/caixa/movimen.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <cmath>
#include <optional>

using namespace financeiroFatura;

namespace {

const QString kQuebraDevolucao = QStringLiteral("\r");

// Takes the getter as a member pointer so that one place handles missing parameters. An empty
// string comes back in that case, so the comparisons with "S" in this file simply fail and the
// option counts as off.
QString parafatDevolucao(QString (TParafat::*Campo)() const)
{
    const auto p = TParametrosBO::getInstancia()->RetornaParafat();
    return p ? ((*p).*Campo)().trimmed() : QString();
}

bool usaDevolucaoPorItem()
{
    const auto nf = TParametrosBO::getInstancia()->RetornaParanf();
    return nf && nf->GetUsaDevolucaoPorItem();
}

// Equal within the default tolerance of a floating comparison.
bool mesmoValorDevolucao(double A, double B)
{
    // The tolerance is relative to the smaller magnitude, with a floor of 1e-12 for values near
    // zero. For amounts around 1000 it is about 1e-9, far below a cent, so it only absorbs binary
    // residue and never treats two different amounts in cents as equal.
    const double escala = std::max(std::min(std::fabs(A), std::fabs(B)) * 1e-12, 1e-12);
    return std::fabs(A - B) <= escala;
}

QString valorDevolucao(double Valor) { return formatoBR::numero(Valor, 2, false); }
QString valorDevolucaoMilhares(double Valor) { return formatoBR::numero(Valor, 2, true); }

bool simDevolucao(const QString& Valor) { return Valor.trimmed() == QLatin1String("S"); }

}  // namespace

// ---------------------------------------------------------------- questions

bool TDevolucaoReceberFatura::perguntar(const QString& Texto)
{
    // The full text of the question is the key of the stored answer. Texts that quote amounts or
    // documents must therefore come out identical in the simulation and in the run, and a changed
    // word or value makes the answer count as not given.
    if (const std::optional<bool> guardada = m_.Financeiro().RespostaDevolucao(Texto))
        return *guardada;
    // Reaching this point in the real run means the simulation did not meet this question. Raising
    // avoids holding the active unit open while a dialog waits for the user.
    if (!simulando_ && m_.Unidade().Ativa())
        throw Exception(QStringLiteral("As perguntas da devolução devem ser feitas antes da gravação."));
    const bool resposta = TMessageUtil::Perguntar(Texto);
    m_.Financeiro().GuardarRespostaDevolucao(Texto, resposta);
    return resposta;
}

void TDevolucaoReceberFatura::aviso(const QString& Texto)
{
    // The simulation writes nothing, so a notice such as the one about a generated credit would
    // announce something that has not happened yet.
    if (!simulando_)
        TMessageUtil::MostrarInformacao(Texto);
}

// Must run before the recording starts. Formularios chooses which of the two entry points is
// rehearsed, and it has to be the one the run will call, otherwise the run may ask something that
// has no stored answer.
void TDevolucaoReceberFatura::PPerguntasDevolucao(bool Formularios)
{
    m_.Financeiro().EsquecerRespostasDevolucao();
    // The value -1 means that the purchase return dialog has not been answered, and
    // devolucaoCompra opens it only while the value is negative.
    m_.Financeiro().DefinirRespostaFinanceiroDevolucao(-1);
    m_.Financeiro().DefinirDevolucaoProcessada(false);
    m_.Financeiro().DefinirFinanceiroDevolucaoFeito(false);
    const QString devVenda = campoOperacao(m_, &TCdoperc::GetDevvenda);
    const QString devCmp = campoOperacao(m_, &TCdoperc::GetDevcmp);
    // Leaves only after the resets above, so answers from an earlier document do not survive into
    // one that is not a return.
    if (devVenda != QLatin1String("S") && devCmp != QLatin1String("S"))
        return;

    // The walk changes the returned order on the entry form and the
    // document's order as the run will; both get their values back.
    const TCamposEntrada campos = m_.Entrada().Campos();
    const QString documento = m_.Entrada().CodDocumentoDevolvido();
    TVendaNF* venda = m_.Documento();
    TPedidoc* pedido = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
    const QString tipoOrigem = pedido ? pedido->GetTipopedidodevolucao() : QString();
    const QString codOrigem = pedido ? pedido->GetCodpedidodevolucao() : QString();
    const bool troco = m_.Financeiro().DevolucaoComTroco();
    const QString docCaixa = m_.Financeiro().DocOrigemCaixa();

    // From here on the steps still read the database and ask their questions, but the methods that
    // insert credits, write receivables or fill the cash movement stop early.
    simulando_ = true;
    try {
        if (Formularios)
            PFinanceiroDevolucaoFormularios();
        else
            PProcessaFinanceiroDevolucao();
    } catch (const std::exception&) {
        // The run meets the same failure inside its transaction and shows it.
    }
    simulando_ = false;
    // The rehearsal has already reduced the balances in memory and queued movements that carry no
    // movement number. Left in place, those movements would be inserted by the first
    // aplicaDevolucoes of the real run.
    docuRec_.clear();
    moviRec_.clear();
    moviRecAberto_ = false;

    m_.Entrada().DefinirPedidoDevolvido(campos.TipoPedidoDevol, campos.CodPedidoDevol, documento);
    if (pedido) {
        pedido->SetTipopedidodevolucao(tipoOrigem);
        pedido->SetCodpedidodevolucao(codOrigem);
    }
    m_.Financeiro().DefinirDevolucaoComTroco(troco);
    m_.Financeiro().DefinirDocOrigemCaixa(docCaixa);
    // The rehearsal sets both flags just as the run does. Without this reset the run would find
    // the work marked as done and return at once. The stored answers are deliberately not reset
    // here, since the run needs them.
    m_.Financeiro().DefinirDevolucaoProcessada(false);
    m_.Financeiro().DefinirFinanceiroDevolucaoFeito(false);
}

// ---------------------------------------------------------------- the steps

bool TDevolucaoReceberFatura::PProcessaFinanceiroDevolucao()
{
    // Both entry points share this flag, so whichever comes first does the work and a later call
    // in the same issue does nothing until PPerguntasDevolucao resets it.
    if (m_.Financeiro().FinanceiroDevolucaoFeito())
        return true;
    // Set before the work and not after it, so a step that raises is not repeated by a later call
    // either.
    m_.Financeiro().DefinirFinanceiroDevolucaoFeito(true);
    IDocumentoEntrada& e = m_.Entrada();

    if (campoOperacao(m_, &TCdoperc::GetDevvenda) == QLatin1String("S")) {
        try {
            TVendaNF* venda = m_.Documento();
            TPedidoc* pedido = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
            const TColItens* itens = venda ? venda->vItens.get() : nullptr;
            // When the form does not show the returned order type, an origin left in the document
            // header is dropped, so that it does not end up on the issued document.
            if (!e.TipoPedidoDevolVisivel() && pedido) {
                pedido->SetTipopedidodevolucao({});
                pedido->SetCodpedidodevolucao({});
            }
            const double valor = m_.Numero(QStringLiteral("ValorNotaFiscal"));
            QString chave;
            // The case where all returned lines come from one order. The return can then be
            // deducted from that order's receivables even though returns are handled by item.
            if (itens && itens->Count() > 0 && FOrigemUnicaDevolucaoCredito(itens, chave)) {
                // The key is a two-character order type followed by an eight-character code, so
                // "5600001234" splits into type "56" and code "00001234".
                const QString tipo = chave.left(2);
                const QString codigo = chave.mid(2, 8);
                // For type "56" the code is also handed over as the returned document, because
                // PGerarReceberDevol looks that document up by CodDocumentoDevolvido. For the
                // other types no document is given.
                e.DefinirPedidoDevolvido(tipo, codigo,
                                         tipo == QLatin1String("56") ? std::optional<QString>(codigo) : std::nullopt);
                PGerarReceberDevol(TMotorFatura::Filial(), e.Campos().CodCliente, valor, chave);
                // The header is filled from the form after the call and not from the key, so it
                // holds whatever the form kept as the returned order.
                if (pedido) {
                    pedido->SetTipopedidodevolucao(e.Campos().TipoPedidoDevol);
                    pedido->SetCodpedidodevolucao(e.Campos().CodPedidoDevol);
                }
                m_.Financeiro().DefinirDevolucaoProcessada(true);
                // False marks the single-origin path. It also leaves before the purchase return
                // step, which the other paths go through.
                return false;
            }
            // A single origin gets this far only when returns always become credit, because
            // otherwise the branch above has already taken it. Only the header is filled here, and
            // the credit itself comes from the per-item step below.
            if (pedido && !m_.Financeiro().DevolucaoProcessada() && FOrigemUnicaDevolucao(itens, chave)) {
                pedido->SetTipopedidodevolucao(chave.left(2));
                pedido->SetCodpedidodevolucao(chave.mid(2, 8));
            }
            // An exchange also goes to the per-item method, which ends without creating anything
            // financial when there is an exchange number.
            if (usaDevolucaoPorItem() || e.NumeroTroca() != 0)
                PGerarCreditoDevolPorItem();
            else
                PGerarReceberDevol(TMotorFatura::Filial(), e.Campos().CodCliente, valor,
                                   e.Campos().TipoPedidoDevol + e.CodDocumentoDevolvido());
        } catch (const std::exception& x) {
            throw Exception(QStringLiteral("Atenção! Não conseguiu gerar Contas a Receber/Crédito para esta "
                                           "Devolução, devido ao seguinte Erro:")
                            + kQuebraDevolucao + MensagemDe(x));
        }
        // Reached only when no step raised, so a failed return is not marked as processed.
        m_.Financeiro().DefinirDevolucaoProcessada(true);
    }
    devolucaoCompra();
    return true;
}

void TDevolucaoReceberFatura::PFinanceiroDevolucaoFormularios()
{
    // The same guard as in PProcessaFinanceiroDevolucao, so the two entry points never both create
    // the financial side of one issue.
    if (m_.Financeiro().FinanceiroDevolucaoFeito())
        return;
    m_.Financeiro().DefinirFinanceiroDevolucaoFeito(true);
    if (campoOperacao(m_, &TCdoperc::GetDevvenda) == QLatin1String("S")) {
        m_.Financeiro().DefinirDevolucaoProcessada(false);
        IDocumentoEntrada& e = m_.Entrada();
        try {
            // This entry point acts only for operations that use payment forms. It does not search
            // the items for a single origin, and it takes the returned order from the form's own
            // fields. For other operations the return is still marked as processed below.
            if (campoOperacao(m_, &TCdoperc::GetUsaformadepagamento) == QLatin1String("S")) {
                if (!usaDevolucaoPorItem() && e.NumeroTroca() == 0)
                    PGerarReceberDevol(TMotorFatura::Filial(), e.Campos().CodCliente,
                                       m_.Numero(QStringLiteral("ValorNotaFiscal")),
                                       e.Campos().TipoPedidoDevol + e.Campos().CodPedidoDevol);
                else
                    PGerarCreditoDevolPorItem();
            }
        } catch (const std::exception& x) {
            throw Exception(QStringLiteral("Atenção: Não conseguiu gerar Contas a Receber/Crédito para esta "
                                           "Devolução, devido ao seguinte Erro:")
                            + kQuebraDevolucao + MensagemDe(x));
        }
        m_.Financeiro().DefinirDevolucaoProcessada(true);
    }
    devolucaoCompra();
}

// The operation's setting selects the outcome: "N" does nothing, "C" creates the supplier credit
// without asking, and "S" opens the dialog and creates the credit only when the answer is 1. Any
// other value, including an empty one, creates no credit.
void TDevolucaoReceberFatura::devolucaoCompra()
{
    const QString abate = campoOperacao(m_, &TCdoperc::GetAbatefinanceirodevolucaonf);
    TVendaNF* venda = m_.Documento();
    const TPedidoc* pedido = venda && venda->vCabecalho ? venda->vCabecalho.get() : nullptr;
    if (campoOperacao(m_, &TCdoperc::GetDevcmp) != QLatin1String("S") || abate == QLatin1String("N") || !pedido)
        return;
    int resposta = 0;
    if (abate == QLatin1String("S")) {
        // The dialog writes the payables itself: it opens before the run.
        if (m_.Financeiro().RespostaFinanceiroDevolucao() < 0) {
            // The answer has to come from the simulation. Opening the dialog here would write
            // payables and wait for the user in the middle of the recording.
            if (!simulando_ && m_.Unidade().Ativa())
                throw Exception(QStringLiteral("As perguntas da devolução devem ser feitas antes da gravação."));
            m_.Financeiro().DefinirRespostaFinanceiroDevolucao(TMotorFatura::Dialogos().FinanceiroDevolucao(
                pedido->GetCodempresa(), pedido->GetCodcliente(), venda->TotalNF, pedido->GetCodpedido(),
                pedido->GetTipopedido()));
        }
        resposta = m_.Financeiro().RespostaFinanceiroDevolucao();
    }
    // The simulation stops at the answer, so the credit is created once, in the real run. It is
    // for the total of the whole invoice.
    if ((abate == QLatin1String("C") || resposta == 1) && !simulando_)
        TCreditoFornecedorController::get()->GeraCreditoNotaFiscal(venda->Numnf, venda->Serie, venda->TotalNF,
                                                                  QStringLiteral("FDIGEMNF"),
                                                                  pedido->GetCodcliente());
}

// ---------------------------------------------------------------- receivables

double TDevolucaoReceberFatura::valorSemReceber(const QString& TipoPedido, const QString& CodPedido)
{
    return TReceberFormulariosFatura(m_).FValorSemReceberPedido(TMotorFatura::Filial(), TipoPedido, CodPedido);
}

// Decides what becomes of the returned value. With receivables found, the user chooses between
// deducting from them and a credit, and any remainder of the deduction becomes credit. Without
// receivables the choice is between credit and change. The parameter that always gives credit
// overrides all of this and asks nothing. NumDocOrigem is the order type followed by the code.
void TDevolucaoReceberFatura::PGerarReceberDevol(const QString& CodEmpresa, const QString& CodCliente, double Valor,
                                                 const QString& NumDocOrigem)
{
    QString NumDocOrig = NumDocOrigem;
    IDocumentoEntrada& e = m_.Entrada();
    const TCamposEntrada campos = e.Campos();
    // Checked before any value is computed or question asked, so a return that names a missing
    // document fails without side effects.
    if (campos.TipoPedidoDevol.trimmed() == QLatin1String("56")
        && !e.FLocalizaPedidoCDevol(CodEmpresa, QStringLiteral("56"), e.CodDocumentoDevolvido(), QString()))
        throw Exception(QStringLiteral("O cupom fiscal devolvido ") + e.CodDocumentoDevolvido().trimmed()
                        + QStringLiteral(" não foi encontrado."));
    // The part of the order that FValorSemReceberPedido reports is taken out when an invoice is
    // issued, so that only the remainder is deducted or credited.
    if (emitirNF(m_))
        Valor -= valorSemReceber(TMotorFatura::TipoPedidoNota, campos.CodPedido);
    // A tenth of a cent is the threshold below which nothing is left to return. Leaving here also
    // skips aplicaDevolucoes, which is harmless because nothing has been queued by this call.
    if (std::fabs(Valor) <= 0.001)
        return;
    // A sales return of a single order with no returned order type on the form has no origin key
    // of its own, so the form's order code is used for the search instead.
    if (campoOperacao(m_, &TCdoperc::GetDevvenda) == QLatin1String("S")
        && campoOperacao(m_, &TCdoperc::GetDevolucaovariospedidos) != QLatin1String("S")
        && campos.TipoPedidoDevol.isEmpty() && campos.MostraTipoPedidoDevol.isEmpty())
        NumDocOrig = campos.CodPedido;

    // An exchange, or an operation set as the ready-delivery return, creates no financial entries
    // here.
    if (!CodEmpresa.trimmed().isEmpty() && !NumDocOrig.trimmed().isEmpty() && e.NumeroTroca() == 0
        && !FOperacaoProntaEntregaDevol()) {
        if (FDevolSempreCredito()) {
            PGerarCreditoDevol(CodEmpresa, Valor);
        } else if (FLocalizaDocuRecDevol(CodEmpresa, NumDocOrig, CodCliente)) {
            // Skips documents in situation "2" or "6" but never moves past the last one, so atual_
            // remains a valid index even when all of them are closed.
            while (atual_ < docuRec_.size() - 1
                   && (docuRec_[atual_].Situacao == QLatin1String("2") || docuRec_[atual_].Situacao == QLatin1String("6")))
                ++atual_;
            const TDocuRecDevol& r = docuRec_[atual_];
            // Earlier returns on the same document are subtracted too, so the balance shown to the
            // user is what this return can still take.
            const double saldo = r.ValorDocto - r.ValorDesc - r.ValorPago - r.ValorDevol;
            // With the walk above, "2" here means that the search ended on the last document and
            // it is settled. There is nothing to deduct from, so the whole value becomes credit
            // without a question.
            if (r.Situacao == QLatin1String("2")) {
                PGerarCreditoDevol(CodEmpresa, Valor);
            } else {
                QString texto = QStringLiteral("O sistema irá abater o valor da devolução no seguinte documento:")
                                + kQuebraDevolucao + QStringLiteral("Documento: ") + r.CodDocto + kQuebraDevolucao
                                + QStringLiteral("Valor R$.: ") + valorDevolucao(saldo) + kQuebraDevolucao + kQuebraDevolucao
                                + QStringLiteral("Valor da devolução R$: ") + valorDevolucao(Valor) + kQuebraDevolucao + kQuebraDevolucao
                                + QStringLiteral("Selecione \"SIM\" para abater o valor do documento original ou "
                                                 "\"NÃO\" para gerar crédito.")
                                + kQuebraDevolucao + kQuebraDevolucao;
                // For a return of 150 against a balance of 100, the text also warns that the other
                // 50 will go to later instalments or become credit. The threshold keeps binary
                // residue from triggering the warning.
                if (Valor - saldo > 0.001)
                    texto += QStringLiteral("O valor da devolução é superior ao valor do documento informado, "
                                            "posteriores parcelas serão deduzidas do valor restante ou será gerado "
                                            "crédito, caso o valor total do documento de origem tenha sido "
                                            "atingido.");
                if (perguntar(texto)) {
                    const double resto = FAbaterReceberDevol(CodEmpresa, Valor);
                    // A remainder exists only when all documents from the current one on have been
                    // used up. A return of 150 against open values of 60 and 50 leaves 40 for the
                    // credit.
                    if (resto > 0)
                        PGerarCreditoDevol(CodEmpresa, resto);
                } else {
                    PGerarCreditoDevol(CodEmpresa, Valor);
                }
            }
        } else {
            const QString avulso = parafatDevolucao(&TParafat::GetClienteav);
            const bool clienteAvulso = CodCliente.trimmed() == avulso;
            // The two questions differ only in their ending. The value and the order are part of
            // the text and therefore of the key under which the answer is stored.
            const auto pergunta = [&](const QString& Final) {
                return QStringLiteral("Atenção!") + kQuebraDevolucao + QStringLiteral("O Pedido \"") + NumDocOrig.mid(2)
                       + QStringLiteral("\" é a vista ou não gerou contas a receber para o próprio cliente.") + kQuebraDevolucao
                       + QStringLiteral("Por este motivo, o sistema não poderá gerar a devolução desse pedido no "
                                        "contas a receber.")
                       + kQuebraDevolucao + QStringLiteral("Como alternativa, deseja gerar um crédito no valor de R$ ")
                       + valorDevolucaoMilhares(Valor) + Final;
            };
            bool credito = false;
            // The occasional customer is offered a credit only when the parameter allows it.
            // Otherwise no question is asked, credito stays false and the return is given as
            // change.
            if (!clienteAvulso)
                credito = perguntar(pergunta(QStringLiteral(" para o cliente desse pedido?")));
            else if (parafatDevolucao(&TParafat::GetGeranfclienteav) == QLatin1String("S"))
                credito = perguntar(pergunta(QStringLiteral(" para o cliente avulso desse pedido?")));
            if (credito) {
                PGerarCreditoDevol(CodEmpresa, Valor);
                // The flag follows the branch taken, credit or change, and overwrites what an
                // earlier return may have left.
                m_.Financeiro().DefinirDevolucaoComTroco(false);
            } else {
                PGerarTrocoDevol(Valor);
                m_.Financeiro().DefinirDevolucaoComTroco(true);
            }
        }
    }
    // The only place in this method where changed receivables reach the database. It runs after
    // all branches and finds nothing to write when none of them deducted anything.
    aplicaDevolucoes();
}

// Spreads Valor over the documents from atual_ on and returns what did not fit. For open values 60
// and 50 and a return of 100, the first gives 60 and becomes "6", the second gives 40 and becomes
// "3", and the result is 0. Only memory is changed here, so aplicaDevolucoes has to follow.
double TDevolucaoReceberFatura::FAbaterReceberDevol(const QString& CodEmpresa, double Valor)
{
    QString numOrd;
    // The simulation takes no movement number, so a rehearsal does not use one up. In the run a
    // single number covers all documents this return is deducted from.
    if (!simulando_)
        m_.Financeiro().FRetornaNumOrd(numOrd);
    const QDate emissao = formatoBR::lerData(m_.Visao().Texto(QStringLiteral("Dt_Emissao")));
    const QString dia = TMotorFatura::DataMovimento().toString(QStringLiteral("dd/MM/yyyy"));
    // Packs day, month, two-digit year and time without separators: 15/03/2024 at 14:05:09 becomes
    // "150324140509".
    const QString dataHora = dia.mid(0, 2) + dia.mid(3, 2) + dia.mid(8, 2)
                             + relogio::agora().time().toString(QStringLiteral("hh:mm:ss")).remove(QLatin1Char(':'));
    for (int i = std::max(atual_, 0); i < docuRec_.size(); ++i) {
        atual_ = i;
        TDocuRecDevol& r = docuRec_[i];
        const double aberto = r.ValorDocto - r.ValorDesc - r.ValorPago - r.ValorDevol;
        double parte = Valor;
        QString situacao = QStringLiteral("3");
        // An open value equal to the return within the tolerance counts as fully used, so the
        // document is closed with "6" and not left as "3" with a zero balance.
        if (aberto < Valor || mesmoValorDevolucao(aberto, Valor)) {
            parte = aberto;
            situacao = QStringLiteral("6");
        }
        // A document with nothing open is passed over with its situation untouched, and no
        // movement is queued for it.
        if (parte > 0) {
            // Set to exactly zero when the share covers the value. A leftover of binary residue
            // would otherwise keep the loop going and come back to the caller as a tiny credit.
            Valor = mesmoValorDevolucao(parte, Valor) ? 0 : Valor - parte;
            r.ValorDevol += parte;
            r.Situacao = situacao;
            // Marks the row for aplicaDevolucoes, which ignores rows without the mark.
            r.Alterado = true;
            if (!moviRecAberto_)
                FLocalizaMoviRecDevol(CodEmpresa, r.TipoDocto, numOrd, QStringLiteral("09"), r.CodCliente, r.CodDocto);
            TMoviRecDevol mov;
            mov.CodEmpresa = CodEmpresa;
            mov.TipoDocto = r.TipoDocto;
            mov.CodDocto = r.CodDocto;
            mov.CodCliente = r.CodCliente;
            mov.TipoMov = QStringLiteral("09");
            mov.NumOrd = numOrd;
            mov.ValorMov = parte;
            // The deduction is due on the day it is made, and both dates are the issue date on the
            // form at midnight.
            mov.Dt_Movimento = mov.Dt_Vencimento = emissao.startOfDay();
            mov.DataHora = dataHora;
            mov.Usuario = ValoresLogin().UsuarioLogado;
            mov.CodOper = m_.Entrada().Campos().CodOper;
            moviRec_ << mov;
        }
        if (!(Valor > 0))
            break;
    }
    if (!simulando_) {
        // The order keeps the movement number of its deduction.
        const TPedidoc* pedido = m_.Entrada().PedidoC();
        try {
            TPedidocDaoImpl(m_.Conexao())
                .GravaNumOrdDevolucao(numOrd, TMotorFatura::Filial(), pedido ? pedido->GetTipopedido() : QString(),
                                      pedido ? pedido->GetCodpedido() : QString());
        } catch (const std::exception& x) {
            // A failure here is shown to the user and does not end the deduction: the remainder is
            // still returned and the queued changes still go to aplicaDevolucoes.
            TMessageUtil::MostrarErro(QStringLiteral("Erro ao gravar PedidoC: ") + MensagemDe(x));
        }
    }
    return Valor;
}

// Writes the changed documents first and then inserts their movements, each followed by its
// integration line when that parameter is on. The movement number in each row comes from
// FAbaterReceberDevol.
void TDevolucaoReceberFatura::aplicaDevolucoes()
{
    // In the simulation the rows stay in memory, and PPerguntasDevolucao discards them when the
    // rehearsal ends.
    if (simulando_)
        return;
    TSQLConnection* cn = m_.Conexao();
    const auto cad = TParametrosBO::getInstancia()->RetornaParacad();
    const bool integracao = cad && simDevolucao(cad->GetUsarinteg());
    for (TDocuRecDevol& r : docuRec_) {
        if (!r.Alterado)
            continue;
        const QList<QPair<QString, QVariant>> chave{{QStringLiteral("CODEMPRESA"), r.CodEmpresa},
                                                    {QStringLiteral("CODCLIENTE"), r.CodCliente},
                                                    {QStringLiteral("TIPODOCTO"), r.TipoDocto},
                                                    {QStringLiteral("CODDOCTO"), r.CodDocto}};
        // ValorDevol is the running total of returns on the document, not just this one: with 20
        // returned earlier and 30 now, 50 is passed on.
        TDocurecDao(cn).GravaDevolucao(r.CodEmpresa, r.CodCliente, r.TipoDocto, r.CodDocto, r.ValorDevol, r.Situacao);
        if (integracao)
            PGravaMvIntegLinha(cn, QStringLiteral("DOCUREC"), chave, QStringLiteral("A"), QStringLiteral("DocuRec"),
                               QStringLiteral(";"));
        // Cleared once written, so another call does not write the same row again while it stays
        // in docuRec_.
        r.Alterado = false;
    }
    for (const TMoviRecDevol& mov : moviRec_) {
        const QList<QPair<QString, QVariant>> chave{{QStringLiteral("CODEMPRESA"), mov.CodEmpresa},
                                                    {QStringLiteral("TIPODOCTO"), mov.TipoDocto},
                                                    {QStringLiteral("CODDOCTO"), mov.CodDocto},
                                                    {QStringLiteral("CODCLIENTE"), mov.CodCliente},
                                                    {QStringLiteral("TIPOMOV"), mov.TipoMov},
                                                    {QStringLiteral("NUMORD"), mov.NumOrd}};
        TMovirecDao(cn).InsereDeducaoDevolucao(mov.CodEmpresa, mov.TipoDocto, mov.CodDocto, mov.CodCliente, mov.TipoMov,
                                               mov.NumOrd, mov.ValorMov, mov.Dt_Movimento, mov.Dt_Vencimento,
                                               mov.DataHora, mov.Usuario, mov.CodOper);
        if (integracao)
            PGravaMvIntegLinha(cn, QStringLiteral("MOVIREC"), chave, QStringLiteral("I"), QStringLiteral("MoviRec"),
                               QStringLiteral(";"));
    }
    // Emptied after the inserts, because a second call in the same issue would insert the same
    // movements again.
    moviRec_.clear();
    moviRecAberto_ = false;
}

// ---------------------------------------------------------------- credits and change

void TDevolucaoReceberFatura::PGerarCreditoDevol(const QString& CodEmpresa, double Valor)
{
    // Zero and negative values create no credit, so callers can pass a computed remainder
    // directly. In the simulation the method ends here, after the questions leading to it have
    // been asked.
    if (!(Valor > 0) || simulando_)
        return;
    const TCamposEntrada campos = m_.Entrada().Campos();
    try {
        // The credit is registered under the order being issued, not under the returned one, and
        // dated with the issue date on the form.
        TCreditosDaoImpl(m_.Conexao())
            .InsereCredito(CodEmpresa, TMotorFatura::TipoPedidoNota, campos.CodPedido, campos.CodCliente,
                           QStringLiteral("C"), QStringLiteral("0"), QStringLiteral("00000000"),
                           formatoBR::lerData(m_.Visao().Texto(QStringLiteral("Dt_Emissao"))).startOfDay(), Valor, 0,
                           CodEmpresa);
    } catch (const std::exception& x) {
        throw Exception(QStringLiteral("Ocorreu um erro ao processar o crédito:") + kQuebraDevolucao + QStringLiteral("Motivo: ")
                        + MensagemDe(x));
    }
    // Comes after the insert, so the user is not told of a credit whose insert raised an error.
    aviso(QStringLiteral("O sistema gerou um crédito no valor de R$ ") + valorDevolucaoMilhares(Valor)
          + QStringLiteral(" para o cliente \"") + campos.CodCliente + QStringLiteral("\"."));
}

// Creates the credit through the payment form object, from the sales document being issued,
// whereas PGerarCreditoDevol inserts the credit row directly. The per-item path uses it for the
// invoices that do not go to the direct insert.
void TDevolucaoReceberFatura::PGerarCreditoDevolVenda(double Valor)
{
    if (simulando_)
        return;
    TVendaNF* venda = m_.Documento();
    // The adapter below is built from the document, so a missing document or header is reported
    // here and not dereferenced.
    if (!venda || !venda->vCabecalho)
        throw Exception(QStringLiteral("O documento do faturamento não foi preparado."));
    TFormaPagamentoBO* bo = TFormaPagamentoBO::getInstancia(m_.Conexao(), TMotorFatura::Filial());
    bo->GerarMovimentoCredito(TVendaNFPagamento(*venda), Valor);
    aviso(QStringLiteral("O sistema gerou um crédito no valor de R$ ") + valorDevolucaoMilhares(Valor)
          + QStringLiteral(" para o cliente \"") + m_.Entrada().Campos().CodCliente + QStringLiteral("\"."));
}

void TDevolucaoReceberFatura::PPerguntaCreditoDevol(double Valor)
{
    // Answering no leaves the return without any credit, as the text itself warns. The answer
    // comes from the rehearsal when the run gets here.
    if (perguntar(QStringLiteral("Atenção. Para a pergunta a seguir a resposta \"Não\" implica em não gerar "
                                 "movimentações financeiras para este documento.")
                  + kQuebraDevolucao + QStringLiteral("Deseja gerar crédito para o cliente discriminado na nota?")))
        PGerarCreditoDevol(TMotorFatura::Filial(), Valor);
}

// Gives the return as cash change by filling the movement held by the payment form object. Nothing
// is saved in this method. It does nothing when the change parameter is not "S" or when no usable
// cash account is set.
void TDevolucaoReceberFatura::PGerarTrocoDevol(double Valor)
{
    if (parafatDevolucao(&TParafat::GetGeralantroco) != QLatin1String("S"))
        return;
    const QString conta = parafatDevolucao(&TParafat::GetContacxtroco);
    // A null result means the configured account cannot take the entry, and the return is then
    // left without a cash movement.
    if (TPcontasDao(m_.Conexao()).ContaAnalitica(conta).isNull())
        return;
    IVisaoFatura& v = m_.Visao();
    // Set before the simulation check, so the rehearsal changes it too. PPerguntasDevolucao saves
    // the earlier value and puts it back.
    m_.Financeiro().DefinirDocOrigemCaixa(TMotorFatura::TipoPedidoNota + v.Texto(QStringLiteral("NumOrdem")));
    TFormaPagamentoMovanta* forma = m_.Financeiro().FFormaPagamento();
    if (simulando_ || !forma)
        return;
    QString numOrd;
    m_.Financeiro().FRetornaNumOrd(numOrd);
    const QString emissao = v.Texto(QStringLiteral("Dt_Emissao"));
    // A reference to the movement inside the payment form object, so the setters below change that
    // object and not a copy.
    TMovimen& mov = forma->Movimento();
    mov.SetNumord(numOrd);
    mov.SetCodempresa(TMotorFatura::Filial());
    mov.SetContacx(conta);
    mov.SetDt_movimento(formatoBR::lerData(emissao).startOfDay());
    // The text names the invoice when one is issued and the returned order otherwise, since there
    // is no invoice number to quote in that case.
    mov.SetHistorico(emitirNF(m_) ? QStringLiteral("Ref. Dev. NF nº ") + v.Texto(QStringLiteral("NumNotaFiscal"))
                                        + QStringLiteral(" de ") + emissao
                                  : QStringLiteral("Ref. Dev. PDV nº ") + m_.Entrada().Campos().CodPedidoDevol
                                        + QStringLiteral(" de ") + emissao);
    mov.SetValormov(Valor);
    mov.SetDc(QStringLiteral("D"));
    mov.SetNumdocorig(m_.Financeiro().DocOrigemCaixa());
    mov.SetLancavulso(QStringLiteral("S"));
    mov.SetCodempresadespesa(TMotorFatura::Filial());
    mov.SetSimulado(QStringLiteral("N"));
    mov.SetCentrocusto({});
    mov.SetUsuario(ValoresLogin().UsuarioLogado);
    mov.SetCodturno({});
}

// Handles returns whose lines may come from several documents. It never deducts from receivables:
// the value becomes credit, either automatically or after a question, or nothing is created.
void TDevolucaoReceberFatura::PGerarCreditoDevolPorItem()
{
    TVendaNF* venda = m_.Documento();
    // Also stops when the customer is one of the company's own branches and returns are handled by
    // item, the case in which FDevolucaoGeraFinanceiro gives false.
    if (!venda || !venda->vItens || venda->vItens->Count() == 0 || !FDevolucaoGeraFinanceiro(venda))
        return;
    double valor = m_.Numero(QStringLiteral("ValorNotaFiscal"));
    if (emitirNF(m_) && venda->vCabecalho)
        valor -= valorSemReceber(venda->vCabecalho->GetTipopedido(), venda->vCabecalho->GetCodpedido());
    // An exchange ends here without a credit or a question.
    if (m_.Entrada().NumeroTroca() != 0)
        return;
    // In these cases the credit is inserted directly. The remaining invoices go through the
    // payment form object further down. In both groups the always-credit parameter decides whether
    // the user is asked.
    if (!emitirNF(m_) || venda->TipoNota == 4 || m_.Visao().Indice(QStringLiteral("rgTipoNota")) == 1) {
        if (FDevolSempreCredito())
            PGerarCreditoDevol(TMotorFatura::Filial(), valor);
        else
            PPerguntaCreditoDevol(valor);
        return;
    }
    if (FDevolSempreCredito()) {
        PGerarCreditoDevolVenda(valor);
        return;
    }
    const bool resposta =
        usaDevolucaoPorItem()
            ? perguntar(QStringLiteral("Esta devolução não efetua abatimento de contas a receber por envolver mais "
                                       "de um documento fiscal.")
                        + kQuebraDevolucao
                        + QStringLiteral("Caso a resposta a seguir seja NÃO, o crédito para o cliente não será gerado.")
                        + kQuebraDevolucao + QStringLiteral("Deseja gerar crédito para o cliente?"))
            : perguntar(QStringLiteral("Atenção. Para a pergunta a seguir a resposta \"Não\" implica em não gerar "
                                       "movimentações financeiras para este documento.")
                        + kQuebraDevolucao + QStringLiteral("Deseja gerar crédito para o cliente discriminado na nota?"));
    if (resposta)
        PGerarCreditoDevolVenda(valor);
}

// ---------------------------------------------------------------- look-ups

bool TDevolucaoReceberFatura::FLocalizaDocuRecDevol(const QString& CodEmpresa, const QString& NumDocOrig,
                                                    const QString& CodCliente)
{
    // The previous result is dropped before the search, and atual_ at -1 means no current
    // document. Deductions not yet written would be lost here, so aplicaDevolucoes must come
    // before a new search.
    docuRec_.clear();
    atual_ = -1;
    // Operations that return several orders look for their receivables under the origin key
    // prefixed with "VP", so "5600001234" is searched as "VP5600001234".
    const QString origem = campoOperacao(m_, &TCdoperc::GetDevolucaovariospedidos) == QLatin1String("S")
                               ? QStringLiteral("VP") + NumDocOrig
                               : NumDocOrig;
    TSQLQuery q(m_.Conexao());
    TDocurecDao(m_.Conexao()).AbreDevolucaoDaOrigem(q, CodEmpresa, origem, CodCliente);
    const auto texto = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsString(); };
    const auto numero = [&](const char* Coluna) { return q.FieldByName(QLatin1String(Coluna)).AsFloat(); };
    // The situation is trimmed because it is compared with one-character codes later. The rows
    // keep the order of the query, which is also the order in which the deduction uses them up.
    for (; !q.Eof(); q.Next())
        docuRec_ << TDocuRecDevol{texto("CODEMPRESA"), texto("CODCLIENTE"), texto("TIPODOCTO"), texto("CODDOCTO"),
                                  texto("SITUACAO").trimmed(), numero("VALORDOCTO"), numero("VALORDESC"),
                                  numero("VALORPAGO"), numero("VALORDEVOL"), false};
    if (!docuRec_.isEmpty())
        atual_ = 0;
    return !docuRec_.isEmpty();
}

bool TDevolucaoReceberFatura::FLocalizaMoviRecDevol(const QString& CodEmpresa, const QString& TipoDocto,
                                                    const QString& NumOrd, const QString& TipoMov,
                                                    const QString& CodCliente, const QString& CodDocto)
{
    // Set whatever the search finds, so FAbaterReceberDevol looks only once per batch.
    // aplicaDevolucoes and PPerguntasDevolucao clear it.
    moviRecAberto_ = true;
    return TMovirecDao(m_.Conexao()).ExisteMovimento(CodEmpresa, TipoDocto, NumOrd, TipoMov, CodCliente, CodDocto);
}

bool TDevolucaoReceberFatura::FLocalizaCreditos(const QString& CodEmpresa, const QString& TipoDocumento,
                                                const QString& Documento, const QString& CodCliente,
                                                const QString& TipoRegistro, const QString& TipoDocumentoBaixa,
                                                const QString& DocumentoBaixa)
{
    return TCreditosDaoImpl(m_.Conexao())
        .ExisteCredito(CodEmpresa, TipoDocumento, Documento, CodCliente, TipoRegistro, TipoDocumentoBaixa,
                       DocumentoBaixa);
}

// ---------------------------------------------------------------- predicates

bool TDevolucaoReceberFatura::FDevolSempreCredito()
{
    // Missing parameters count as no, in which case the user is asked.
    const auto tlm = TParametrosBO::getInstancia()->RetornaParatlm();
    return tlm && simDevolucao(tlm->GetDevolsemprecredito());
}

bool TDevolucaoReceberFatura::FOperacaoProntaEntregaDevol()
{
    const QString codOper = m_.Entrada().Campos().CodOper.trimmed();
    const auto tlm = TParametrosBO::getInstancia()->RetornaParatlm();
    // A blank operation code is refused explicitly, since it would otherwise equal a blank
    // parameter and turn off the financial side of each such return.
    return !codOper.isEmpty() && tlm && codOper == tlm->GetCodoperprontaentredev().trimmed();
}

bool TDevolucaoReceberFatura::FDevolucaoGeraFinanceiro(TVendaNF* VendaNF)
{
    // False only when all three conditions hold: a sales return, a customer that is a branch, and
    // returns handled by item. The order of the tests keeps the branch check from running for
    // other operations.
    return !(campoOperacao(m_, &TCdoperc::GetDevvenda) == QLatin1String("S")
             && TDevolucaoVendaBO::getInstancia()->ClienteDevolucaoEhFilial(VendaNF) && usaDevolucaoPorItem());
}

// Counts changes of key from one line to the next, not distinct keys: A, A gives 1 and A, B, A
// gives 3. That is enough, because the callers only need to know whether there is exactly one.
bool TDevolucaoReceberFatura::origemUnica(const TColItens* Itens, QString& Chave)
{
    int contagem = 0;
    QString anterior;
    for (const auto& item : Itens->Itens()) {
        const auto& devolucoes = item->GetDevolucaoItens();
        // Items without return lines have no origin and do not affect the count.
        if (!devolucoes)
            continue;
        for (const auto& linha : devolucoes->Itens()) {
            const QString chave = linha->GetTipopedidoOrigem() + linha->GetCodpedidoOrigem();
            if (chave != anterior) {
                ++contagem;
                anterior = chave;
            }
        }
    }
    // Chave is written only on success, so the caller's value is unchanged when there are no
    // origins or several.
    if (contagem != 1)
        return false;
    Chave = anterior;
    return true;
}

bool TDevolucaoReceberFatura::FOrigemUnicaDevolucao(const TColItens* Itens, QString& Chave)
{
    try {
        // The tests run from left to right, so a missing item list gives false before origemUnica
        // would dereference it.
        return Itens && usaDevolucaoPorItem() && origemUnica(Itens, Chave);
    } catch (const std::exception& x) {
        throw Exception(MensagemDe(x) + kQuebraDevolucao + QStringLiteral("Exception"));
    }
}

bool TDevolucaoReceberFatura::FOrigemUnicaDevolucaoCredito(const TColItens* Itens, QString& Chave)
{
    try {
        // Differs from FOrigemUnicaDevolucao only in the always-credit test. When that parameter
        // is on, the answer is false, so the return is not sent to the deduction from a single
        // order's receivables.
        return Itens && usaDevolucaoPorItem() && !FDevolSempreCredito() && origemUnica(Itens, Chave);
    } catch (const std::exception& x) {
        throw Exception(MensagemDe(x) + kQuebraDevolucao + QStringLiteral("Exception"));
    }
}
