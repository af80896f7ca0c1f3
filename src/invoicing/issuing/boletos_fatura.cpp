/*
 * Decides after billing whether the invoice's slips are printed and hands them to the slip
 * printer. PImprimeBoleta lets the payment term, the parameters and the table of terms without
 * slips stop it, in that order, and then gathers document type, number, customer, surcharge,
 * series and invoice number for TFImprimeBoleta. Data of the billed sale is preferred; without a
 * sale the motor's series and the screen's number stand in.
 */
#include "invoicing/issuing/boletos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/interface/message_util.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/nosso_numero_fatura.h"
#include "invoicing/issuing/visao_fatura.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/boleto/imprime_boleta.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"

void TBoletosFatura::PImprimeBoleta(bool Imprimir)
{
    if (!m_.FFormaPagamento)
        return;
    TCondicaoPagamento& condicao = m_.FFormaPagamento->GetCondicao();
    const QString prazo = condicao.GetCodPrazo().trimmed();
    TParametrosBO* parametros = TParametrosBO::get(m_.Conexao());
    const std::shared_ptr<const TParanf> paranf = parametros->RetornaParanf();
    if (prazo == QLatin1String("000")
        && !(paranf && paranf->GetEmiteboletanfvista().trimmed() == QLatin1String("S")))
        return;
    const std::shared_ptr<const TParafat> parafat = parametros->RetornaParafat();
    // The two settings are coded differently: the branch's integer lets the slips go on at 0, the
    // installation's text at "S". A missing parameter row means no slips.
    if (parafat && parafat->GetUsaParamPorFilial() == 1) {
        const std::shared_ptr<const TParafatemp> filial = parametros->RetornaParafatemp(TMotorFatura::Filial());
        if (!filial || filial->GetImpboletoaposfaturar() != 0)
            return;
    } else if (!parafat || parafat->GetImpboletaaposfaturar().trimmed() != QLatin1String("S")) {
        return;
    }
    if (!prazo.isEmpty()
        && !consultaFatura::primeiroValor(m_.Conexao(),
                                          QStringLiteral("SELECT CODPRAZO FROM PRAZONAOGERABOLETO WHERE CODPRAZO = "
                                                         ":PCODPRAZO"),
                                          {{QStringLiteral("PCODPRAZO"), prazo}})
                .isNull()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: "
                                                   "prazo de pagamento configurado para não emissão de boleto."));
        return;
    }
    // Tested only after the excluded terms, so their warning is shown even when nothing is to be
    // printed.
    if (!Imprimir)
        return;

    // The term's slip surcharge goes on every slip of the invoice.
    double acrescimo = 0;
    if (!prazo.isEmpty())
        if (const std::unique_ptr<TCondpag> termo = TCondpagDaoImpl(m_.Conexao()).RetornarCondpag(prazo))
            acrescimo = termo->GetTxemissaoboleto();
    const TVendaNF* venda = m_.Documento();
    QString tipo = condicao.GetTipoDocto().trimmed();
    // Without a type in the payment term, the first two characters of the document code on the
    // screen serve.
    if (tipo.isEmpty())
        tipo = m_.Visao().Texto(QStringLiteral("CodDocto")).left(2);
    const QString cliente = venda && venda->vCabecalho ? venda->vCabecalho->GetCodcliente() : QString();
    TFImprimeBoleta impressora(m_.Conexao());
    // The number goes in with a trailing %, the LIKE wildcard, so that numbers beginning with it
    // are meant and not just the number itself.
    impressora.ImprimeBoleta(tipo, condicao.GetNumDocumento().trimmed() + QLatin1Char('%'), cliente, acrescimo,
                             venda ? venda->Serie : TMotorFatura::SerieAtual,
                             venda ? venda->Numnf : m_.Visao().Texto(QStringLiteral("NumNotaFiscal")));
    // Slips of bank 422 look at the account's range of numbers.
    const TContaBoleto& conta = impressora.ContaEscolhida;
    // ContaEscolhida is read after ImprimeBoleta, since the account is chosen during the printing.
    if (conta.CodBanco.trimmed() == QLatin1String("0422"))
        TNossoNumeroFatura(m_.Conexao()).PVerificaRangeSafra(TMotorFatura::Filial(), conta.Agencia, conta.Conta);
}
