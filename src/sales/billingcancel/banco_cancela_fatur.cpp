/*
 * Undoes the bank side of a cancelled billing document and can rebuild the movements its order had
 * before. PEstornaMovimentoBancario changes only the database and gathers the refunds to request
 * in devolucoes_; PDevolvePagamentosDigitais sends them to the providers, so it must be called
 * later and on the same object. PRegeraBancoPagamentoDigital does not use that queue: it returns
 * the payment to its order and posts again the rows kept through TFormaBancoDAO. No transaction is
 * started or committed here.
 */
#include "sales/billingcancel/banco_cancela_fatur.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/seguranca/criptografia.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "model/pagamentos/bancos/contas_dao.h"
#include "model/pagamentos/bancos/moviban.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/digital/configcarteiradigital.h"
#include "model/pagamentos/digital/configcarteiradigital_dao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pedidos/servicos/acbr_pix_controller.h"
#include "model/pedidos/servicos/mqpapi_dll_service.h"
#include "model/pedidos/servicos/norvabank_api_dll_service.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "sales/billingcancel/consultas_cancelamento_banco.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"

namespace {

const char16_t* const kBancoCancTextoConciliado =
    u"Não será possível realizar o cancelamento pois este documento contém movimentações bancárias conciliadas.\r\n"
    u"É necessário desconciliar essas movimentações bancárias para que seja possível efetuar o cancelamento.";
const char16_t* const kBancoCancPrefixoPagamentos = u"Houve um erro ao cancelar os pagamentos digitais.\r";

}  // namespace

TBancoCancelaFatur::TBancoCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TBancoCancelaFatur::~TBancoCancelaFatur() = default;

// Goes through the movements twice, first only to check and then to change them. They are found by
// type and code joined together: "VP" and "00001234" give "VP00001234".
void TBancoCancelaFatur::PEstornaMovimentoBancario()
{
    const QString filial = sessaoAtual::codigoFilial();
    TMovibanDao movimentos(c_.Conexao);
    const auto linhas = movimentos.RetornarDoDocumentoOrigem(c_.TipoDocto + c_.CodDocto, filial);
    if (!linhas)
        return;
    // A reconciled movement stops everything before the first change.
    for (const TMoviban* linha : linhas->Itens())
        if (linha->GetConciliado() == u"S")
            c_.Recusa(QString::fromUtf16(kBancoCancTextoConciliado));
    for (const TMoviban* linha : linhas->Itens()) {
        // The result is not needed: false only says that the movement has no paid digital payment,
        // and the movement is deleted either way.
        FCancelaPagamentoDigital(filial, linha->GetIdPagamentoDigital());
        movimentos.ExcluirMovimento(linha->GetCodempresa(), linha->GetCodbanco(), linha->GetCodagen(),
                                    linha->GetConta(), linha->GetNumord());
    }
}

// Queues the refunds of one payment and changes its status, without calling a provider. Returns
// false, with nothing changed, when the id is 0 or no paid payment is found for it; a failure is
// raised again with the digital payments prefix.
bool TBancoCancelaFatur::FCancelaPagamentoDigital(const QString& CodEmpresa, int IdPagamentoDigital)
{
    if (IdPagamentoDigital == 0)
        return false;
    try {
        const auto pago = TConsultasCancelamentoBanco(c_.Conexao).PagamentoPago(IdPagamentoDigital);
        if (!pago)
            return false;
        // The providers are asked only after every local step of the run
        // (PDevolvePagamentosDigitais): here the cancellation is only kept.
        if (pago->ZevirArid) {
            // The two branches exclude each other, so a payment queued for NorvaBank is not queued
            // for the gateway as well. The gateway also needs a payment number above zero, because
            // the refund is requested by that number.
            devolucoes_.append({TDevolucao::TProvedor::NorvaBank, CodEmpresa, pago->IdPagamento, nullptr});
        } else if (pago->PixOffline != 1 && pago->IdPagamento > 0) {
            devolucoes_.append({TDevolucao::TProvedor::Gateway, CodEmpresa, pago->IdPagamento, nullptr});
        }
        // A PIX without an end-to-end id has nothing the provider could
        // refund it by.
        if (pago->Acbr && !pago->EndToEndID.trimmed().isEmpty()) {
            // DevolvePagamento works on the payment object, so the entry carries it loaded; the
            // other two providers are given only the number and leave this member null.
            std::shared_ptr<TPagamentoDigital> pix =
                TPagamentoDigitalDAO(c_.Conexao).RetornarPorEndToEnd(pago->EndToEndID);
            if (pix)
                devolucoes_.append({TDevolucao::TProvedor::Pix, CodEmpresa, pago->IdPagamento, pix});
        }
        // Comes after the queueing, so an exception while the PIX is being loaded leaves the
        // status as it was.
        TPagamentoDigitalDAO(c_.Conexao).AlterarStatus(IdPagamentoDigital, 4);
        return true;
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf16(kBancoCancPrefixoPagamentos) + MensagemDe(e));
    }
}

void TBancoCancelaFatur::PDevolvePagamentosDigitais()
{
    // Each refund is asked by what identifies the payment itself: the
    // provider's payment number, or, for an instant payment, the refund id
    // made from its end-to-end id (TACBrPIXController::IdDevolucao), which
    // the provider keeps as the refund's own key. So a run that fails after
    // some refunds and is started again asks the same refunds again, and
    // the provider answers them as already made instead of paying twice.
    while (!devolucoes_.isEmpty()) {
        try {
            pedirDevolucao(devolucoes_.first());
        } catch (const std::exception& e) {
            throw Exception(QString::fromUtf16(kBancoCancPrefixoPagamentos) + MensagemDe(e));
        }
        // An entry leaves the queue only once its refund succeeded. With A, B and C queued and B
        // failing, A is gone while B and C remain, and another call on this object starts at B.
        devolucoes_.removeFirst();
    }
}

// Requests one refund from its provider. A normal return means it was confirmed; a refusal raises,
// which is what keeps the entry in the caller's queue.
void TBancoCancelaFatur::pedirDevolucao(const TDevolucao& Devolucao)
{
    TParametrosBO* parametros = TParametrosBO::get(c_.Conexao);
    switch (Devolucao.Provedor) {
    case TDevolucao::TProvedor::NorvaBank: {
        const QString url = parametros->RetornaParaDiv(QStringLiteral("PIX_URL"))->GetCampoString();
        QString resposta;
        // The installation's customer code with the maker, as the session
        // keeps it.
        if (!GetNorvaBankAPIDLLService()->CancelaPagamento(url, Devolucao.IdPagamento, ValoresLogin().CodCliente,
                                                           resposta)) {
            // The answer is put in upper case before the search, so its own casing does not
            // matter. Lack of balance gets a text of its own; for other refusals the provider's
            // answer is shown.
            if (!resposta.trimmed().isEmpty() && resposta.toUpper().contains(u"SALDO INSUFICIENTE"))
                throw Exception(QStringLiteral("Cancelamento do Pix NorvaBank não confirmado, pois não há saldo "
                                               "suficiente na conta do NorvaBank."));
            throw Exception(QStringLiteral("Cancelamento do Pix NorvaBank não confirmado.\r") + resposta);
        }
        break;
    }
    case TDevolucao::TProvedor::Gateway: {
        const QString url = parametros->RetornaParaDiv(QStringLiteral("VUZ_URL"))->GetCampoString();
        // The client id and the key are looked up for the branch stored with the queued payment,
        // while the address is read without a branch.
        const QString clientId =
            parametros->RetornaParaDivEmp(Devolucao.CodEmpresa, QStringLiteral("VUZ_CLIENTID"))->GetCampoString();
        // The access key is a secret: it is unscrambled only for the call
        // and goes into no message or log line.
        const QString chave = TCriptografia().Descriptografar(
            parametros->RetornaParaDivEmp(Devolucao.CodEmpresa, QStringLiteral("VUZ_ACCESSKEY"))->GetCampoString());
        if (!GetMQPAPIDLLService()->CancelaPagamento(url, clientId, chave, Devolucao.IdPagamento))
            throw Exception(
                QStringLiteral("Cancelamento não confirmado. Consulte LOG [VERIVI_DIV] para mais detalhes."));
        break;
    }
    case TDevolucao::TProvedor::Pix:
        // Pagamento can be dereferenced because a Pix entry is queued only when its payment was
        // found.
        if (!TACBrPIXController::get()->DevolvePagamento(*Devolucao.Pagamento))
            throw Exception(QStringLiteral("Devolução do Pix não confirmada."));
        break;
    }
}

// Takes the orders to restore from the filled order code or, without one, from the invoice when
// the document type is VP. In other cases the list stays empty and nothing is changed.
void TBancoCancelaFatur::PRegeraBancoPagamentoDigital()
{
    const QString filial = sessaoAtual::codigoFilial();
    const TConsultasCancelamentoBanco consultas(c_.Conexao);
    QList<TConsultasCancelamentoBanco::TPedidoOrigem> origens;
    if (!c_.CodPedido.trimmed().isEmpty()) {
        if (const auto origem = consultas.OrigemDoPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido))
            origens << *origem;
    } else if (c_.TipoDocto.trimmed() == u"VP") {
        origens = consultas.PedidosDaNota(c_.CodEmpresa, c_.NumNF, c_.Serie);
    }

    try {
        TMovibanDao movimentos(c_.Conexao);
        TPagamentoDigitalDAO pagamentos(c_.Conexao);
        TFormaBancoDAO guardados(c_.Conexao);
        // Only the first 8 characters of the code count: "VP" with "000012345" gives "VP00001234".
        const QString documento = c_.TipoDocto + c_.CodDocto.left(8);
        // Declared outside the loop on purpose: documento is the same for each order and the first
        // turn deletes its movements, so a later order finds none and still has to know that there
        // were some.
        bool haPagamentoDigital = false;
        for (const auto& o : origens) {
            const QString empresa = o.CodEmpresa.trimmed(), tipo = o.TipoPedido.trimmed(),
                          codigo = o.CodPedido.trimmed();
            // Both start empty for each order and are replaced at each movement, so after the
            // inner loop they describe the last movement read.
            std::unique_ptr<TPagamentoDigital> pagamento;
            std::unique_ptr<TConfigcarteiradigital> configuracao;
            if (const auto linhas = movimentos.RetornarDoDocumentoOrigem(documento, filial, true)) {
                haPagamentoDigital = true;
                for (const TMoviban* linha : linhas->Itens()) {
                    pagamento = pagamentos.RetornarPorId(linha->GetIdPagamentoDigital());
                    if (pagamento) {
                        // The payment goes back with its movements to the
                        // order it was made on, instead of being lost.
                        pagamentos.TransferirParaPedido(pagamento->GetId(), empresa, tipo, codigo);
                        configuracao = TConfigcarteiradigitalDAO(c_.Conexao).RetornarConfiguracao(
                            TConsultasCancelamentoBanco::CondicaoConfiguracao(pagamento->GetIdConfigCarteiraDigital()));
                    } else {
                        // With no payment behind the movement there is nothing to transfer, so the
                        // document's payments are cancelled instead. The configuration is dropped
                        // too, so that no fee row takes the settings of an earlier payment.
                        pagamentos.CancelarPagamentosPedido(filial, c_.TipoDocto, c_.CodDocto.left(8), true);
                        configuracao.reset();
                    }
                    movimentos.ExcluirMovimento(linha->GetCodempresa(), linha->GetCodbanco(), linha->GetCodagen(),
                                                linha->GetConta(), linha->GetNumord());
                }
            }

            const auto salvos = guardados.RetornarEncefatBanco(empresa, tipo, codigo);
            // An order skipped here keeps its saved rows, since the delete at the end of the turn
            // is not reached.
            if (salvos.isEmpty() || !haPagamentoDigital)
                continue;
            // Reached without a payment when this turn found no movements, as for the second order
            // of an invoice; the payment is then looked up by the order itself.
            if (!pagamento)
                pagamento = pagamentos.RetornarDoPedido(empresa, tipo, codigo);
            const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
            TContasDao contas(c_.Conexao);
            QString empresaConta;
            for (const auto& s : salvos) {
                // The history text decides the kind of row: one containing "Desconto", in exactly
                // that casing, is the fee and is posted as a debit "D"; the others are credits
                // "C".
                const bool taxa = s.Historico.contains(u"Desconto");
                QString lida;
                int reduzida = 0;
                contas.RetornaEmpresaConta(s.CodBanco, s.CodAgen, s.Conta, lida, reduzida);
                // When an account gives no company, the row takes the last one found for this
                // order, or an empty one if there was none yet.
                if (!lida.isEmpty())
                    empresaConta = lida;
                TMoviban m;
                m.SetCodempresa(empresaConta);
                m.SetCodbanco(s.CodBanco);
                m.SetCodagen(s.CodAgen);
                m.SetConta(s.Conta);
                m.SetDatamov(s.DataMov);
                m.SetNumord(s.NumOrd);
                m.SetNumdoc(s.NumDoc);
                m.SetValormov(s.ValorMov);
                m.SetHistorico(s.Historico);
                m.SetDc(taxa ? QStringLiteral("D") : QStringLiteral("C"));
                m.SetConciliado(QStringLiteral("N"));
                m.SetLancavulso(QStringLiteral("S"));
                m.SetCodmoeda(QStringLiteral("01"));
                m.SetCtcontab(0);
                // The new movement points to the order, by the type and code of the saved row, and
                // no longer to the billing document.
                m.SetNumdocorig(s.TipoPedido + s.CodPedido);
                if (taxa) {
                    m.SetTipolanc(configuracao ? configuracao->GetTipoLancamentoTaxaPix() : QString());
                    // Only the fee's own row takes the fee cash account: the
                    // credit of the same posting number keeps its own.
                    m.SetCc(configuracao ? configuracao->GetContaCaixaTaxaPix() : QString());
                } else {
                    m.SetTipolanc(parafat ? parafat->GetTipolandepositopdv() : QString());
                }
                m.SetCodEmpresaOrigem(filial);
                m.SetIdPagamentoDigital(pagamento ? pagamento->GetId() : 0);
                // The outer catch wraps this exception once more, so the final message carries
                // both texts, the general one first.
                try {
                    movimentos.Inserir(m);
                } catch (const std::exception& e) {
                    throw Exception(QStringLiteral("Falha ao processar movimentação bancária. Movivo:") + MensagemDe(e));
                }
            }
            // Deleted only after all of them were posted: a failure leaves before this line, and a
            // repeated run finds no saved rows to post twice.
            guardados.ExcluirEncefatBanco(empresa, tipo, codigo);
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao regerar movimentação bancária do pagamento digital.Motivo: ") +
                        MensagemDe(e));
    }
}
