// The money side of a billing of several orders: the bank integration
// question, the digital-wallet payments of an order billed again, and what
// follows a billing: the duplicatas of the invoice's receivables and its
// bank slips.

#include "invoicing/several_orders/billing/financeiro_nf_var_ped.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "invoicing/several_orders/closing/encerramento_nf_var_ped.h"
#include "invoicing/several_orders/engine/conexao_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/documents/documento_bo.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/fiscal/emissao/prazo_nao_gera_boleto_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/boleto/imprime_boleta.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/parafatemp.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "printing/layouts/emissao_duplicatas.h"

#include <QList>
#include <QPair>
#include <typeinfo>

void TFinanceiroNfVarPed::PPerguntaIntegracaoBancaria()
{
    if (IntegracaoBancaria_ != 0)
        return;
    // A refusal is stored as 2 because 0 means not yet asked: kept as 0, it would bring the
    // question up again at the next call.
    IntegracaoBancaria_ = TMessageUtil::Perguntar(QStringLiteral("Deseja gerar integração bancária?")) ? 1 : 2;
}

void TFinanceiroNfVarPed::PExcluiPagamentoDigital(const QString& CodEmpresa, const QString& TipoPedido,
                                                  const QString& CodPedido)
{
    // The three parts together name the order, so one blank part ends the call quietly, before the
    // DAO is reached.
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return;
    try {
        TPagamentoDigitalDAO(conexaoNfVarPed()).CancelarPagamentosPedido(CodEmpresa, TipoPedido, CodPedido, true);
    } catch (const std::exception& e) {
        // The text joins the original message, the fixed sentence and, after a line break, the
        // runtime type of the caught exception. Callers receive an Exception whatever was thrown,
        // so that type name is the only trace of the original class.
        throw Exception(MensagemDe(e) + QStringLiteral("Ocorreu uma falha ao recriar o pagamento digital.\r") +
                        QString::fromLatin1(typeid(e).name()));
    }
}

void TFinanceiroNfVarPed::PEmiteDuplicata(IDialogosNfVarPed& Dialogos, const QString& NumDocOrig)
{
    const QString destino = Dialogos.DestinoImpressao(QStringLiteral("DUPLINF"));
    // Destination "C" prints nothing but returns normally, so imprimeDuplicatasBoletos still goes
    // on to the bank slips.
    if (destino == QLatin1String("C"))
        return;
    const QString cliente = m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed();
    TEmissaoDuplicatas emissao(conexaoNfVarPed());
    const auto paratlm = TParametrosBO::getInstancia()->RetornaParatlm();
    if (paratlm && paratlm->GetUmaduplicatapornf() == QLatin1String("S")) {
        emissao.ImprimeAvisoFatura(destino, NumDocOrig, cliente);
        return;
    }
    QList<QPair<QString, QString>> receber;
    // The customer on the screen is only the starting value: each receivable read replaces it, so
    // the last one's customer is passed on, and the screen's stays only when the list is empty.
    QString clienteReceber = cliente;
    for (const TDocurecDao::TDocumentoOrigem& d :
         TDocurecDao(conexaoNfVarPed()).DocumentosPorVencimento(sessaoAtual::codigoFilial(), NumDocOrig)) {
        receber.append({d.TipoDocto, d.CodDocto});
        clienteReceber = d.CodCliente;
    }
    emissao.ImprimeDuplicatas(destino, clienteReceber, receber);
}

void TFinanceiroNfVarPed::imprimeDuplicatasBoletos(IDialogosNfVarPed& Dialogos, const QString& NumDocOrig,
                                                   const QString& Padrao, bool MostraFalhaDuplicata,
                                                   const TColVendaNF* Documentos)
{
    TSQLConnection* conexao = conexaoNfVarPed();
    // Without receivables for this origin there is nothing to charge, so neither duplicatas nor
    // slips are tried.
    if (TDocurecDao(conexao).ContaDocumentosOrigem(sessaoAtual::codigoFilial(), NumDocOrig) == 0)
        return;
    TParametrosBO* p = TParametrosBO::getInstancia();
    const auto paratlm = p->RetornaParatlm();
    if (paratlm && paratlm->GetEmiteduplicatananf() == QLatin1String("S")) {
        try {
            PEmiteDuplicata(Dialogos, NumDocOrig);
        } catch (const std::exception& e) {
            // Both ways out of a failure skip the slips: the paper run passes false and gets an
            // exception, the electronic run passes true and gets a message and a plain return.
            if (!MostraFalhaDuplicata)
                throw Exception(MensagemDe(e));
            TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro durante a impressão da duplicata\rErro: ") +
                                      MensagemDe(e));
            return;
        }
    }
    // Any duplicatas are already out at this point, so the returns from here on hold back the
    // slips alone. This one also protects the dereference that follows.
    if (!m_.Encerramento().FormaPagamento())
        return;
    const TCondicaoPagamento& condicao = m_.Encerramento().FormaPagamento()->GetCondicao();
    const QString prazo = condicao.GetCodPrazo().trimmed();
    if (prazo == QLatin1String("000"))
        return;
    const auto parafat = p->RetornaParafat();
    bool emite = parafat && parafat->GetImpboletaaposfaturar().trimmed() == QLatin1String("S");
    // The branch setting is read only when the general one has not already said yes, so a branch
    // can turn slips on but not off. Its values also run the other way: 0 means print.
    if (!emite && parafat && parafat->GetUsaParamPorFilial() == 1) {
        const auto filial = p->RetornaParafatemp(sessaoAtual::codigoFilial());
        emite = filial && filial->GetImpboletoaposfaturar() == 0;
    }
    if (!emite)
        return;
    // Tested after the settings, so the operator is alerted only when slips would otherwise have
    // been printed.
    if (TPrazoNaoGeraBoletoDao(conexao).Existe(prazo)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: "
                                                   "prazo de pagamento configurado para não emissão de boleto."));
        return;
    }
    const std::unique_ptr<TCdoperc> op =
        TDocumentoBO::getInstancia()->RetornaOperacao(m_.Visao().Texto(QStringLiteral("CodOper")).trimmed());
    // An operation that is not found gives an empty type, which matches neither "1" nor "4" below
    // and so keeps the default document type.
    const QString tipoOperacao = op ? op->GetTpoperacao().trimmed() : QString();
    const auto paranf = p->RetornaParanf();
    const QString doctoServico = paranf ? paranf->GetTipodoctonfs().trimmed() : QString();
    bool produto = false;
    bool servico = false;
    // The conditional picks which flag to set: TipoNota 1 marks servico, any other value produto.
    // Notes of types 1 and 0 together set both, and the service-only test below then fails. A null
    // Documentos leaves both false.
    if (Documentos)
        for (int i = 0; i < Documentos->Count(); ++i)
            (Documentos->GetItem(i)->TipoNota == 1 ? servico : produto) = true;
    QString tipo = parafat ? parafat->GetTipodoctonf().trimmed() : QString();
    // The document type is settled by successive overwriting, so the order matters: first the
    // general type, then the service type for operation "1" when one is configured, or for
    // operation "4" when all the notes are service ones.
    if ((tipoOperacao == QLatin1String("1") && !doctoServico.isEmpty()) ||
        (servico && !produto && tipoOperacao == QLatin1String("4")))
        tipo = doctoServico;
    // A type set on the payment condition comes last and therefore wins over both choices above.
    if (!condicao.GetTipoDocto().trimmed().isEmpty())
        tipo = condicao.GetTipoDocto().trimmed();
    TFImprimeBoleta boletos(conexao);
    boletos.ImprimeBoleta(tipo, Padrao, m_.Visao().Texto(QStringLiteral("CodCliente")).trimmed(), 0,
                          m_.Visao().Texto(QStringLiteral("Serie")).trimmed(),
                          m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed());
}

void TFinanceiroNfVarPed::PImprimeBoletos(IDialogosNfVarPed& Dialogos, const TColVendaNF* Documentos)
{
    const QString numero = m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed();
    const QString serie = m_.Visao().Texto(QStringLiteral("Serie")).trimmed();
    // The receivables' document numbers begin with the series (0 for a
    // lettered one) and go on with the invoice number after its first digit.
    const QChar primeira = serie.isEmpty() ? QChar() : serie.at(0).toUpper();
    // An empty series gives a null character, outside A to Z, and toInt then yields 0. Leading
    // zeros are dropped too: "001" becomes "1", while "A1" becomes "0".
    const QString prefixo =
        primeira >= QLatin1Char('A') && primeira <= QLatin1Char('Z') ? QStringLiteral("0") : QString::number(serie.toInt());
    // With series "1" and number "0012345" the origin is "VP00123451" and the pattern "1012345%":
    // mid skips the first digit and takes up to seven more.
    imprimeDuplicatasBoletos(Dialogos, QStringLiteral("VP") + numero + serie,
                             prefixo + numero.mid(1, 7) + QLatin1Char('%'), true, Documentos);
}

void TFinanceiroNfVarPed::PImprimeDuplicatasBoletosPapel(IDialogosNfVarPed& Dialogos, const TColVendaNF* Documentos)
{
    const QString numero = m_.Visao().Texto(QStringLiteral("NumerNf")).trimmed();
    // Here the origin carries no series and the pattern keeps the whole number: "001234" gives
    // "VP001234" and "001234%".
    imprimeDuplicatasBoletos(Dialogos, QStringLiteral("VP") + numero, numero + QLatin1Char('%'), false, Documentos);
}
