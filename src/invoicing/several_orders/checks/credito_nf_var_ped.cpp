// The receivables a several-orders billing must respect: the customer's
// credit limit and overdue documents, and orders whose receivables were
// already settled.

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/checks/checagens_nf_var_ped.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

// The cutoff handed to the count is 00:00 of the login's movement date, so the answer follows the
// day the user is working in and not the machine's clock. One counted document is enough for true.
bool TChecagensNfVarPed::FClienteEmAtraso(const QString& CodEmpresa, const QString& CodCliente)
{
    return TDocurecDao(conexaoNfVarPed())
               .ContaVencidos(CodEmpresa, CodCliente,
                              QDateTime(formatoBR::lerData(ValoresLogin().DataMovimento), QTime(0, 0))) > 0;
}

// Adds up one balance query per marked order, and gives 0 when none is marked. The customer is
// read from the screen, so the customer's code must be filled in before the call.
double TChecagensNfVarPed::FSaldoReceberPedidos()
{
    TDocurecDao receber(conexaoNfVarPed());
    double saldo = 0;
    for (const TLinhaPedidoNfVarPed& l : m_.Pedidos()) {
        if (l.Selecionado != 1)
            continue;
        // The origin key is the order type joined to the order code with no separator.
        // FValidaRecebimentosLiquidados builds the same key, so a change of format has to be made
        // in both.
        saldo += receber.SaldoOrigem(sessaoAtual::codigoFilial(), v_.Texto(QStringLiteral("CodCliente")).trimmed(),
                                     l.Tipopedido + l.Codpedido);
    }
    return saldo;
}

// Runs two stages in order: the credit limit, then the overdue documents. A password release in
// the first stage does not end the method, so a released customer still faces the second.
bool TChecagensNfVarPed::FValidaCreditoCliente(IDialogosNfVarPed& Dialogos)
{
    // Refuses without a message when no payment has been chosen, since the condition read next
    // comes from it.
    if (!m_.Encerramento().FormaPagamento())
        return false;
    const TCondicaoPagamento& condicao = m_.Encerramento().FormaPagamento()->GetCondicao();
    double dias = 0;
    int parcelas = 0;
    // Only the sign of the sum of days matters: terms of 30, 60 and 90 give 180, which simply
    // counts as credit. Without a term code, typed installments stand for 1 day. A term code that
    // is not found leaves both values at 0, the same as a cash payment.
    if (!condicao.GetCodPrazo().trimmed().isEmpty()) {
        if (const auto prazo = TCondpagDaoImpl(conexaoNfVarPed()).RetornarCondpag(condicao.GetCodPrazo().trimmed())) {
            dias = prazo->GetPrazo1() + prazo->GetPrazo2() + prazo->GetPrazo3() + prazo->GetPrazo4() +
                   prazo->GetPrazo5() + prazo->GetPrazo6() + prazo->GetPrazo7();
            parcelas = prazo->GetNumparcelas();
        }
    } else {
        dias = condicao.ParcelasInformadas() ? 1 : 0;
    }
    // The installment count catches a term whose days are all zero: 0 days with 1 installment is
    // still on credit for the limit stage. The overdue stage tests the days alone.
    const bool aPrazo = dias > 0 || parcelas >= 1;
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const bool geraReceber = operacao && operacao->GetGerarec().trimmed() == QLatin1String("S");
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    const QString checaLimite = parafat ? parafat->GetChecalimitecliente().trimmed() : QString();
    const QString filial = sessaoAtual::codigoFilial();
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();

    if (aPrazo && geraReceber && (checaLimite == QLatin1String("S") || checaLimite == QLatin1String("P"))) {
        // A limit of zero or less means no limit is enforced. The open receivables of the marked
        // orders come off the new net amount before it is compared: 1000.00 net with 300.00
        // already receivable and 700.00 available leaves 0 and passes, while 1000.01 net leaves
        // 0.01, above the 0.005 tolerance, and is stopped.
        const auto [limite, credito] = TClienteDao(conexaoNfVarPed()).CreditoDisponivel(filial, cliente);
        // Compared in cents: what equals the credit available passes.
        if (limite > 0 && m_.LiquidoSelecionados() - FSaldoReceberPedidos() - credito > 0.005) {
            const QString texto =
                QStringLiteral("O valor deste documento ultrapassou o limite de crédito do cliente\r\"") + cliente +
                QStringLiteral(" - ") + v_.Texto(QStringLiteral("MostraCliente")).trimmed() +
                QStringLiteral("\".\rSeu limite total é de R$ ") + formatoBR::numero(limite, 2, false) +
                QStringLiteral("\rSeu limite disponível é de R$ ") + formatoBR::numero(credito, 2, false) +
                QStringLiteral("\r");
            // "S" offers a release by password, and a successful one goes on to the overdue stage.
            // "P" has no release: it cancels the billing at once.
            if (checaLimite == QLatin1String("S")) {
                TMessageUtil::MostrarInformacao(
                    texto + QStringLiteral("Informe a senha de liberação ou utilize a forma de pagamento à vista."));
                if (!Dialogos.FLiberaComSenha())
                    return false;
            } else {
                TMessageUtil::MostrarInformacao(texto + QStringLiteral("O sistema não irá gerar este documento."));
                m_.BtCancelarClick();
                return false;
            }
        }
    }

    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // A payment without days skips the overdue stage unless the parameter extends that stage to
    // cash payments.
    if (dias <= 0 && !(paranf && paranf->GetTrataclienteatrasonfavista().trimmed() == QLatin1String("S")))
        return true;
    const int atraso = parafat ? parafat->GetClienteatrasonf() : 0;
    // The database count comes last in the condition, so it runs only when the operation generates
    // receivables and an overdue mode is set.
    if (!geraReceber || atraso < 1 || !FClienteEmAtraso(filial, cliente))
        return true;
    switch (atraso) {
    case 1:
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Este cliente não está podendo gerar contas a receber pois possui documentos em atraso."));
        m_.BtCancelarClick();
        return false;
    case 2:
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente possui documentos em atraso."));
        return true;
    case 3: {
        // Mode 3 depends on a registered release password. Without one the billing goes on and the
        // clerk sees no notice.
        const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
        if (!paracad || paracad->GetSenhalib().isEmpty())
            return true;
        // Answering no cancels the billing through BtCancelarClick. Answering yes returns the
        // password dialog's result as it is, so a failed password refuses without that cancel.
        if (TMessageUtil::Confirmar(QStringLiteral("Este cliente não está podendo gerar contas a receber pois possui "
                                                   "documentos em atraso.\rDeseja informar a senha de liberação?")))
            return Dialogos.FLiberaComSenha();
        m_.BtCancelarClick();
        return false;
    }
    default:
        return true;
    }
}

// Goes through the loaded orders, marked or not, and passes when none are loaded or the option to
// ignore settled receivables is on. A failure while reading is raised again under its own heading,
// so callers get an exception and not false.
bool TChecagensNfVarPed::FValidaRecebimentosLiquidados()
{
    if (!m_.PedidosCarregados() || m_.Opcoes().IgnoraRecebimentosBaixados)
        return true;
    try {
        const auto operacao =
            TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
        const bool geraReceber = operacao && operacao->GetGerarec().trimmed() == QLatin1String("S");
        const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
        // The order situation chosen on the screen changes only the wording of the alert; the
        // counts below are made the same way for both texts.
        const QString texto = v_.Indice(QStringLiteral("tpSituacaoPedido")) == 0
                                  ? QStringLiteral("Um ou mais dos documentos do contas a receber foi totalmente "
                                                   "liquidado.")
                                  : QStringLiteral("Um ou mais dos documentos do contas a receber foi total ou "
                                                   "parcialmente liquidado.");
        TDocurecDao receber(conexaoNfVarPed());
        bool recusado = false;
        for (int i = 0; i < m_.PedidosCarregados()->Count(); ++i) {
            const TPedidoc* p = m_.PedidosCarregados()->GetItem(i);
            const QString origem = p->GetTipopedido() + p->GetCodpedido();
            int liquidados = receber.ContaLiquidadosOrigem(p->GetCodempresa(), origem);
            // Receivables made directly from the order are counted first. Only when none is
            // settled, and the operation generates receivables, is the bill that gathered the
            // order looked up and its settled documents counted.
            if (liquidados == 0 && geraReceber) {
                const QString fatura = m_.Selecao().FFaturaPedido(p->GetCodempresa(), cliente, origem);
                if (!fatura.isEmpty())
                    liquidados = receber.ContaLiquidadosFatura(p->GetCodempresa(), cliente, fatura);
            }
            // Settled documents refuse only under an operation that generates receivables. The
            // loop does not stop at the first hit, so three affected orders show three alerts
            // before the single refusal.
            if (liquidados > 0 && geraReceber) {
                TMessageUtil::MostrarAlerta(texto);
                recusado = true;
            }
        }
        return !recusado;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao validar documento liquidado:\rMotivo: ") + MensagemDe(e));
    }
}
