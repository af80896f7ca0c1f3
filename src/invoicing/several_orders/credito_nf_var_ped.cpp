// The receivables a several-orders billing must respect: the customer's
// credit limit and overdue documents, and orders whose receivables were
// already settled.

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "invoicing/several_orders/conexao_nf_var_ped.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/documento_bo.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

// Counts the customer's documents at this branch in the listed situations whose due date falls
// before the movement date. The comparison is strict: with a movement date of the 10th, a document
// due on the 9th is overdue and one due on the 10th is not.
bool TMotorNfVarPed::FClienteEmAtraso(const QString& CodEmpresa, const QString& CodCliente)
{
    TSQLQuery q(conexaoNfVarPed());
    q.SQL() << QStringLiteral("SELECT COUNT(CODDOCTO) AS N FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C AND "
                              "SITUACAO IN (1, 3, 5) AND DT_VENCIMENTO < :D");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    // The cut-off is the movement date of the login, not the machine's clock, so a session opened
    // on an earlier date judges lateness as of that date.
    q.ParamByName(QStringLiteral("D")).SetAsDateTime(QDateTime(formatoBR::lerData(ValoresLogin().DataMovimento), QTime(0, 0)));
    q.Open();
    return q.FieldByName(QStringLiteral("N")).AsInteger() > 0;
}

// Adds up what is still open on the receivables the selected orders already have.
// FValidaCreditoCliente takes this off the selected net, so only what the billing adds is set
// against the credit: a net of 1000 with 300 already open asks for 700.
double TMotorNfVarPed::FSaldoReceberPedidos()
{
    TSQLQuery q(conexaoNfVarPed());
    // Each column has its own COALESCE because one NULL would turn the whole difference into NULL,
    // and SUM would then leave that document out.
    q.SQL() << QStringLiteral("SELECT SUM(COALESCE(VALORDOCTO, 0) - COALESCE(VALORPAGO, 0) - COALESCE(VALORDESC, 0) - "
                              "COALESCE(VALORDEVOL, 0)) AS SALDO FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = "
                              ":C AND NUMDOCORIG = :O");
    double saldo = 0;
    for (const TLinhaPedidoNfVarPed& l : pedidos_) {
        if (l.Selecionado != 1)
            continue;
        q.ParamByName(QStringLiteral("E")).SetAsString(sessaoAtual::codigoFilial());
        q.ParamByName(QStringLiteral("C")).SetAsString(v_.Texto(QStringLiteral("CodCliente")).trimmed());
        // Receivables name their origin as order type and order code joined with no separator;
        // FValidaRecebimentosLiquidados builds the same key.
        q.ParamByName(QStringLiteral("O")).SetAsString(l.Tipopedido + l.Codpedido);
        q.Open();
        saldo += q.FieldByName(QStringLiteral("SALDO")).AsFloat();
        // The one query serves all the orders, so it is closed before the next order's parameters
        // are set.
        q.Close();
    }
    return saldo;
}

// Runs two gates in order, the credit limit and then the overdue documents, and returns true when
// the billing may go on. Passing the first, even by password, still leads to the second. Some
// refusals also call BtCancelarClick; a password that is not granted only returns false.
bool TMotorNfVarPed::FValidaCreditoCliente(IDialogosNfVarPed& Dialogos)
{
    if (!FormaPagamento)
        return false;
    const TCondicaoPagamento& condicao = FormaPagamento->GetCondicao();
    double dias = 0;
    int parcelas = 0;
    if (!condicao.GetCodPrazo().trimmed().isEmpty()) {
        if (const auto prazo = TCondpagDaoImpl(conexaoNfVarPed()).RetornarCondpag(condicao.GetCodPrazo().trimmed())) {
            // Only whether this sum is above zero matters, not its size: terms of 30, 60 and 90
            // give 180, which simply reads as a sale on term.
            dias = prazo->GetPrazo1() + prazo->GetPrazo2() + prazo->GetPrazo3() + prazo->GetPrazo4() +
                   prazo->GetPrazo5() + prazo->GetPrazo6() + prazo->GetPrazo7();
            parcelas = prazo->GetNumparcelas();
        }
    } else {
        // Without a term code, instalments typed in by hand stand for one day, enough to make the
        // sale count as on term below.
        dias = condicao.ParcelasInformadas() ? 1 : 0;
    }
    // One instalment with no days counts as on term for the limit check, while the overdue check
    // further down looks at the days alone.
    const bool aPrazo = dias > 0 || parcelas >= 1;
    const auto operacao = TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
    const bool geraReceber = operacao && operacao->GetGerarec().trimmed() == QLatin1String("S");
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Missing billing parameters give an empty text, which matches neither "S" nor "P" and so
    // turns the limit check off.
    const QString checaLimite = parafat ? parafat->GetChecalimitecliente().trimmed() : QString();
    const QString filial = sessaoAtual::codigoFilial();
    const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();

    // Both values run the same check and differ only in the outcome: "S" lets a password release
    // the excess, "P" refuses it outright.
    if (aPrazo && geraReceber && (checaLimite == QLatin1String("S") || checaLimite == QLatin1String("P"))) {
        TSQLQuery q(conexaoNfVarPed());
        q.SQL() << QStringLiteral("SELECT PLIMITE, PCREDITO FROM PCREDITODISPONIVEL(:E, :C)");
        q.ParamByName(QStringLiteral("E")).SetAsString(filial);
        q.ParamByName(QStringLiteral("C")).SetAsString(cliente);
        q.Open();
        // No row reads as a limit of zero, and a customer without a positive limit is not held to
        // one.
        const double limite = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PLIMITE")).AsFloat();
        const double credito = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("PCREDITO")).AsFloat();
        q.Close();
        // Compared in cents: what equals the credit available passes.
        if (limite > 0 && LiquidoSelecionados_ - FSaldoReceberPedidos() - credito > 0.005) {
            const QString texto =
                QStringLiteral("O valor deste documento ultrapassou o limite de crédito do cliente\r\"") + cliente +
                QStringLiteral(" - ") + v_.Texto(QStringLiteral("MostraCliente")).trimmed() +
                QStringLiteral("\".\rSeu limite total é de R$ ") + formatoBR::numero(limite, 2, false) +
                QStringLiteral("\rSeu limite disponível é de R$ ") + formatoBR::numero(credito, 2, false) +
                QStringLiteral("\r");
            if (checaLimite == QLatin1String("S")) {
                TMessageUtil::MostrarInformacao(
                    texto + QStringLiteral("Informe a senha de liberação ou utilize a forma de pagamento à vista."));
                // A granted release does not return true here: control falls through to the
                // overdue check.
                if (!Dialogos.FLiberaComSenha())
                    return false;
            } else {
                TMessageUtil::MostrarInformacao(texto + QStringLiteral("O sistema não irá gerar este documento."));
                BtCancelarClick();
                return false;
            }
        }
    }

    const auto paranf = TParametrosBO::getInstancia()->RetornaParanf();
    // A sale without days of term skips the overdue check unless the parameter extends it to cash
    // sales.
    if (dias <= 0 && !(paranf && paranf->GetTrataclienteatrasonfavista().trimmed() == QLatin1String("S")))
        return true;
    const int atraso = parafat ? parafat->GetClienteatrasonf() : 0;
    // The query comes last, so the database is asked only when the operation generates receivables
    // and a mode is set.
    if (!geraReceber || atraso < 1 || !FClienteEmAtraso(filial, cliente))
        return true;
    // Mode 1 refuses, 2 only warns and 3 asks for the release password; other values let the
    // billing pass.
    switch (atraso) {
    case 1:
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Este cliente não está podendo gerar contas a receber pois possui documentos em atraso."));
        BtCancelarClick();
        return false;
    case 2:
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente possui documentos em atraso."));
        return true;
    case 3: {
        const auto paracad = TParametrosBO::getInstancia()->RetornaParacad();
        // With no release password registered there is nothing to ask for, so the billing goes on
        // without a message.
        if (!paracad || paracad->GetSenhalib().isEmpty())
            return true;
        if (TMessageUtil::Confirmar(QStringLiteral("Este cliente não está podendo gerar contas a receber pois possui "
                                                   "documentos em atraso.\rDeseja informar a senha de liberação?")))
            return Dialogos.FLiberaComSenha();
        BtCancelarClick();
        return false;
    }
    default:
        return true;
    }
}

// Looks, for each loaded order, for receivables in situation 2 or 3, first by the order itself and
// then by its invoice. It goes through all the orders before answering, so the user gets one alert
// per refused order. An operation that generates no receivables never refuses.
bool TMotorNfVarPed::FValidaRecebimentosLiquidados()
{
    if (!PedidosCarregados_ || Opcoes.IgnoraRecebimentosBaixados)
        return true;
    try {
        const auto operacao =
            TDocumentoBO::getInstancia()->RetornaOperacao(v_.Texto(QStringLiteral("CodOper")).trimmed());
        const bool geraReceber = operacao && operacao->GetGerarec().trimmed() == QLatin1String("S");
        const QString cliente = v_.Texto(QStringLiteral("CodCliente")).trimmed();
        // The screen's choice changes only the wording of the alert; the situations searched are
        // the same.
        const QString texto = v_.Indice(QStringLiteral("tpSituacaoPedido")) == 0
                                  ? QStringLiteral("Um ou mais dos documentos do contas a receber foi totalmente "
                                                   "liquidado.")
                                  : QStringLiteral("Um ou mais dos documentos do contas a receber foi total ou "
                                                   "parcialmente liquidado.");
        TSQLQuery doPedido(conexaoNfVarPed());
        doPedido.SQL() << QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :O "
                                         "AND SITUACAO IN ('2', '3')");
        TSQLQuery daFatura(conexaoNfVarPed());
        // The prefix match also finds documents whose code continues after the invoice number.
        daFatura.SQL() << QStringLiteral("SELECT COUNT(*) AS N FROM DOCUREC WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                                         "AND TIPODOCTO = 'FT' AND CODDOCTO STARTING WITH :F AND SITUACAO IN ('2', "
                                         "'3')");
        bool recusado = false;
        for (int i = 0; i < PedidosCarregados_->Count(); ++i) {
            const TPedidoc* p = PedidosCarregados_->GetItem(i);
            const QString origem = p->GetTipopedido() + p->GetCodpedido();
            doPedido.ParamByName(QStringLiteral("E")).SetAsString(p->GetCodempresa());
            doPedido.ParamByName(QStringLiteral("O")).SetAsString(origem);
            doPedido.Open();
            int liquidados = doPedido.FieldByName(QStringLiteral("N")).AsInteger();
            doPedido.Close();
            // The invoice is searched only when the order itself has no settled document, which
            // spares the second lookup once the answer is known.
            if (liquidados == 0 && geraReceber) {
                const QString fatura = FFaturaPedido(p->GetCodempresa(), cliente, origem);
                // An empty prefix would match every "FT" document of the customer, so an order
                // without an invoice must not reach this query.
                if (!fatura.isEmpty()) {
                    daFatura.ParamByName(QStringLiteral("E")).SetAsString(p->GetCodempresa());
                    daFatura.ParamByName(QStringLiteral("C")).SetAsString(cliente);
                    daFatura.ParamByName(QStringLiteral("F")).SetAsString(fatura);
                    daFatura.Open();
                    liquidados = daFatura.FieldByName(QStringLiteral("N")).AsInteger();
                    daFatura.Close();
                }
            }
            if (liquidados > 0 && geraReceber) {
                TMessageUtil::MostrarAlerta(texto);
                recusado = true;
            }
        }
        return !recusado;
    } catch (const std::exception& e) {
        // Rethrown with its context, so that a failed lookup is never taken for an order with
        // nothing settled.
        throw Exception(QStringLiteral("Ocorreu um erro ao validar documento liquidado:\rMotivo: ") + MensagemDe(e));
    }
}
