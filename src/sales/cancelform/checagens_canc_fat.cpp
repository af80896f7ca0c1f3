// The checks the billing-cancellation screen runs before it hands the
// document to the billing cancellation.
#include "sales/cancelform/motor_canc_fat.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/estoque/series/contser_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/comppedidoc_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "sales/cancelform/consultas_canc_fat.h"

using entregas::FCancelaEntrega;
using entregas::FEntregaEmAndamento;
using entregas::PApagaEntrega;
using namespace Qt::Literals::StringLiterals;

// Answers true when the cancellation must stop, after telling the user who holds the order. An
// order that is not found, or whose flag is not exactly "S", counts as free.
bool TMotorCancFat::FPedidoEmUso(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    const auto pedido = TPedidoBO::getInstancia()->RetornaPedido(CodEmpresa, TipoPedido, CodPedido, {}, 0);
    if (!pedido || pedido->GetRegistroemuso() != u"S"_s)
        return false;
    TMessageUtil::MostrarAlerta(u"O pedido em questão está sendo usado pelo usuário: "_s + pedido->GetUsadopor()
                                + u".\rO pedido não pode ser cancelado."_s);
    return true;
}

// True stops the cancellation. It works on the order and type typed on the screen, not on
// parameters.
bool TMotorCancFat::FFaturamentoDeOS()
{
    const QList<int> encerramentos =
        TConsultasCancFat(conexao_).EncerramentosDeOS(texto(u"CodPedido"_s), texto(u"TipoPedido"_s), filial());
    if (encerramentos.isEmpty())
        return false;
    bool algum = false, todos = true;
    for (const int n : encerramentos) {
        const bool tem = n > 0;
        algum = algum || tem;
        todos = todos && tem;
    }
    // The block needs every count above zero: 1 and 2 block, while 1 and 0 let the cancellation go
    // on.
    if (!(algum && todos))
        return false;
    TMessageUtil::MostrarAlerta(u"Faturamento tem que ser cancelado pelo módulo OS."_s);
    return true;
}

bool TMotorCancFat::FImportadoECF()
{
    // Without an order type there is no order to look up, so the query is skipped and nothing is
    // blocked.
    if (texto(u"TipoPedido"_s).trimmed().isEmpty())
        return false;
    const int n = TPedidocDaoImpl(conexao_).ImportadosNoEcf(texto(u"TipoPedido"_s), texto(u"CodPedido"_s), filial());
    if (n <= 0)
        return false;
    TMessageUtil::MostrarAlerta(u"Não é permitido cancelar faturamento de pedido já importado no ECF/NFC-e."_s);
    return true;
}

// True stops the cancellation because a serial number of the document has since moved on to
// another one. Types other than "55" and "51" are not checked.
bool TMotorCancFat::FValidaNumerosSerie(const QString& TipoPedido, const QString& CodPedido, const QString& CodCliente)
{
    if (TipoPedido != u"55"_s && TipoPedido != u"51"_s)
        return false;
    try {
        // The products of a type "55" document come from the order's items and are narrowed to the
        // customer. Those of type "51" come from the invoice items, where the customer plays no
        // part.
        const QStringList produtos =
            TipoPedido == u"55"_s
                ? TPedidoiDaoImpl(conexao_).ProdutosDoPedidoDoCliente(CodPedido, TipoPedido, filial(), CodCliente)
                : TNfsaidiDao(conexao_).ProdutosDoPedido(CodPedido, TipoPedido, filial());
        TContserDaoImpl series(conexao_);
        for (const QString& prod : produtos) {
            const std::optional<QString> primeira = series.PrimeiraSerieDoDocumento(prod, CodPedido, filial());
            // A product without a serial number in this document has nothing to compare, so the
            // loop goes on to the next one.
            if (!primeira)
                continue;
            const QString n = *primeira;
            const std::optional<QString> atual = series.DocumentoAtualDaSerie(prod, n, filial());
            if (!atual)
                continue;
            const QString d = *atual;
            // The serial must still point to this order. If order 12 is cancelled while the
            // serial's current document is 15, the product has moved again and the check stops at
            // this first conflict. Both sides are trimmed so that padding does not count as a
            // difference.
            if (CodPedido.trimmed() != d.trimmed()) {
                TMessageUtil::MostrarAlerta(u"Não é possivel cancelar porque ocorreram novos movimentos no produto "
                                            "codigo: "_s
                                            + prod + u" com o mesmo número de série: "_s + n + u" no documento: "_s + d);
                return true;
            }
        }
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Erro: "_s + MensagemDe(e));
    }
    return false;
}

bool TMotorCancFat::FPossuiPedidoDevolucao(const QString& TipoPedido, const QString& CodPedido,
                                           const QString& CodCliente)
{
    // Only type "51" orders are held back by a return order; for other types the query is not even
    // run.
    if (TipoPedido != u"51"_s)
        return false;
    if (!TPedidocDaoImpl(conexao_).ExisteDevolucaoDoPedido(CodPedido, TipoPedido, filial(), CodCliente))
        return false;
    TMessageUtil::MostrarAlerta(u"Não é permitido cancelamento de pedido com emissão de pedido de devolução para o "
                                "mesmo. Somente o pedido de devolução poderá ser cancelado."_s);
    return true;
}

// Here true lets the cancellation go on, the reverse of FPossuiPedidoDevolucao. No delivery, a
// budget that no longer exists, or delivery control switched off each answer true without touching
// anything.
bool TMotorCancFat::FValidaEntregaOrcamento(const QString& CodPedido, const QString& TipoPedido,
                                            const QString& CodEmpresa)
{
    const auto entrega = TConsultasCancFat(conexao_).EntregaDoOrcamento(CodPedido, TipoPedido, CodEmpresa);
    if (!entrega || entrega->IdEntregaC.trimmed().isEmpty())
        return true;
    // The values are copied into locals because the deferred write captures them by value and runs
    // after this method has returned.
    const int id = entrega->Id;
    const QString empresa = entrega->CodEmpresa;
    const QString orc = entrega->CodOrc;
    if (!TOrccabeDaoImpl(conexao_).ExisteOrcamento(empresa, orc))
        return true;
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (!parafat || parafat->GetUtilizacontroleentrega() != u"S"_s)
        return true;
    // The delivery is tested before its write is queued, so a refused cancellation leaves no
    // pending write from here.
    if (FEntregaEmAndamento(id, empresa, conexao_)) {
        TMessageUtil::MostrarAlerta(
            u"Não é possível efetuar o cancelamento, pois um ou mais itens do pedido já foram entregues."_s);
        return false;
    }
    // The delivery is freed for redoing inside the cancellation's run.
    adiaEscrita([this, id, empresa] { FCancelaEntrega(id, empresa, conexao_); });
    return true;
}

// True lets the cancellation go on. The user is asked only when the whole chain holds: invoices
// were generated, the order's operation is a purchase return, it names an entry invoice with a
// discount outside the invoice, and that entry's operation creates accounts payable. The first
// link that fails ends the check without a question.
bool TMotorCancFat::FConfirmaDevolucaoCompra()
{
    if (!cancela_ || cancela_->GetNFGeradas().isEmpty())
        return true;
    const auto pedido = TPedidocDaoImpl(conexao_).OperacaoEDevolucao(texto(u"CodPedido"_s), texto(u"TipoPedido"_s),
                                                                      texto(u"CodCliente"_s), filial());
    if (!pedido)
        return true;
    // The pair holds the operation code first and the number of the returned entry invoice second.
    const auto operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(pedido->first);
    if (!operacao || operacao->GetDevcmp() != u"S"_s)
        return true;
    const QString devolucao = pedido->second;
    if (devolucao.trimmed().isEmpty())
        return true;
    const auto n = TConsultasCancFat(conexao_).NotaEntradaDevolvida(devolucao, filial(), texto(u"CodCliente"_s));
    // The second value has to be positive for the warning to apply; the first is the operation
    // code of the entry invoice, used just below.
    if (!n || n->second <= 0)
        return true;
    const auto operacaoEntrada = TCdopercDaoImpl(conexao_).BuscaPorCodigo(n->first);
    if (!operacaoEntrada || operacaoEntrada->GetGerapagar() != u"S"_s)
        return true;
    // The single argument fills both places marked %1, so the entry invoice is named twice in the
    // question.
    return TMessageUtil::PerguntarPadraoNao(
        u"O documento cujo faturamento será cancelado é uma devolução de compra da nota de entrada \"%1\" que possui "
        "desconto fora da nota. \rAo cancelar o faturamento da nota de saída o movimento de contas a pagar pertinente "
        "à nota de entrada \"%1\" poderá não ser restaurado, sendo necessário ajustá-lo manualmente. \rDeseja "
        "realmente cancelar o faturamento?"_s.arg(devolucao),
        u"Confirmação"_s);
}

// Works in two modes. With Validar true it only tests the delivery and answers false when it is
// under way. With Validar false it deletes the delivery and answers true.
bool TMotorCancFat::FValidaEntrega(const QString& CodPedido, const QString& TipoPedido, const QString& CodEmpresa,
                                   bool Validar)
{
    const std::optional<int> entrega = TConsultasCancFat(conexao_).EntregaDaNota(CodPedido, TipoPedido, CodEmpresa);
    if (!entrega)
        return true;
    const int id = *entrega;
    if (!Validar) {
        // The deletion runs at once, without the test for a delivery under way and without
        // adiaEscrita. A caller passing false must therefore have settled that the cancellation
        // goes ahead.
        PApagaEntrega(id, CodEmpresa, conexao_);
        return true;
    }
    if (!FEntregaEmAndamento(id, CodEmpresa, conexao_))
        return true;
    TMessageUtil::MostrarAlerta(
        u"Alguns produtos da nota estão com os seguintes status no módulo Controle de Entregas:         \r\r"
        "03 - Aguardando liberação de veículo           \r04 - Mercadoria em trânsito                    \r"
        "05 - Mercadoria retirada pelo cliente          \r06 - Mercadoria entregue                       \r"
        "07 - Mercadoria entregue parcialmente          \r08 - Mercadoria não entregue                   \r\r"
        "Portanto esta nota não poderá ser cancelada."_s);
    return false;
}

// This only informs: it returns nothing and cannot hold back the cancellation.
void TMotorCancFat::PAvisaCheques(const QString& NumDocOrig)
{
    const int n = TPretercDaoImpl(conexao_).ChequesNaoLancados(NumDocOrig, filial());
    if (n > 0)
        TMessageUtil::MostrarInformacao(u"Existe(m) lançamento(s) de cheque(s) referente a este pedido."_s);
}

// True lets the cancellation go on. A null flag means there is no bonus to deal with, "S" asks the
// user first, "N" queues the clearing of the points, and any other value passes without a write.
bool TMotorCancFat::PVerificaBonusProfissional(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido, const QString& CodCliente)
{
    const QVariant flag = TComppedidocDaoImpl(conexao_).FlagDoPedido(CodPedido, TipoPedido, CodEmpresa, CodCliente);
    if (flag.isNull())
        return true;
    if (flag.toString() == u"S"_s) {
        if (TMessageUtil::Perguntar(u"Crédito gerado, ao cancelar o faturamento o valor do bônus do profissional não "
                                    "sofrerá alteração. Deseja continuar?"_s))
            return true;
        // On refusal the screen's fields are cleared as well, so the caller must not count on them
        // after a false answer.
        PCamposLimpa();
        return false;
    }
    if (flag.toString() == u"N"_s) {
        // The bonus points go with the cancellation's run.
        const QString c = FStrZero(CodPedido, 8), cli = FStrZero(CodCliente, 8);
        // The lambda takes copies of the keys, since the parameters are references that may be
        // gone when it runs. It uses conexao_ through this object, which must still exist then.
        adiaEscrita([this, c, TipoPedido, CodEmpresa, cli] {
            TComppedidocDaoImpl(conexao_).ZeraPontoBonus(c, TipoPedido, CodEmpresa, cli);
        });
    }
    return true;
}

// True stops the cancellation. The link is followed in two steps, from the invoice to its
// complement order and from that order to its own invoice. A complement order that has no invoice
// yet does not block.
bool TMotorCancFat::FPossuiNotaComplementar(const QString& NumNf)
{
    const QVariant complemento = TPedidocDaoImpl(conexao_).PedidoComplementar(NumNf, filial());
    if (complemento.isNull())
        return false;
    // The complement order is a type "51" order: its invoice is looked up
    // under that type, whatever the screen's mode.
    const QVariant nota = TNfsaidcDao(conexao_).NotaDoPedidoComplementar(filial(), complemento.toString());
    if (nota.isNull())
        return false;
    TMessageUtil::MostrarAlerta(u"A nota "_s + NumNf + u"  não poderá ser cancelada, pois existe um vínculo com a nota "_s
                                + nota.toString() + u". Cancele o vínculo primeiro"_s);
    return true;
}

bool TMotorCancFat::FSemPedidinhos(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    // The list is shared state and is emptied first, so codes from an earlier check cannot linger
    // when this one finds nothing or fails.
    PedidosVinculados.clear();
    try {
        const QStringList codigos = TPedidocDaoImpl(conexao_).Pedidinhos(CodEmpresa, TipoPedido, CodPedido);
        // Linked orders 10 and 11 are kept as "10, 11" for the caller to show. No message about
        // them appears here.
        PedidosVinculados = codigos.join(u", "_s);
        return codigos.isEmpty();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro ao buscar informações de pedidinhos: "_s + MensagemDe(e));
        // A failed search answers false, as if linked orders existed, so the cancellation does not
        // go on unchecked. The list stays empty in that case, which tells it apart from a real
        // find.
        return false;
    }
}

// Answers only whether commissions exist and shows no message, so what follows from it is up to
// the caller.
bool TMotorCancFat::FGerouComissao(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido)
{
    return TComppedidocDaoImpl(conexao_).ComissoesGeradas(CodEmpresa, CodPedido, TipoPedido) > 0;
}

// True lets the cancellation go on, either because the deadline does not apply or has not been
// reached, or because an authorised user released it.
bool TMotorCancFat::FValidaPrazoCancelamento()
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    const int dias = parafat ? parafat->GetDiasBloqueioCancelamento() : 0;
    // A limit below 1, which also stands for missing settings, switches the deadline off. A user
    // who holds the right is not asked.
    if (dias < 1 || usuarioCampo(u"CANCELAFATURAMENTOAPOSPRAZO"_s).toInt() == 1)
        return true;
    const QString f = filial();
    // An order number on the screen takes precedence over an invoice number, and this choice also
    // decides the message and the log key further down.
    const bool porPedido = !texto(u"CodPedido"_s).isEmpty();
    QVariant faturamento;
    if (porPedido)
        faturamento = TPedidocDaoImpl(conexao_).DataFaturaDoPedido(f, texto(u"TipoPedido"_s), texto(u"CodPedido"_s));
    else if (!texto(u"NumNf"_s).isEmpty())
        faturamento = TNfsaidcDao(conexao_).DataEmissao(f, texto(u"Serie"_s), texto(u"NumNf"_s));
    const QDate data = faturamento.toDateTime().date();
    // The limit day itself is already late. With 5 days and a billing on the 10th, the 14th still
    // passes and the 15th needs a release. A document without a billing date has no deadline and
    // passes.
    if (!data.isValid() || dataMovimento() < data.addDays(dias))
        return true;
    if (!porPedido && texto(u"NumNf"_s).isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(
        porPedido ? u"Atenção!\rO prazo máximo para cancelamento do faturamento deste pedido já foi ultrapassado.\r"
                    "Para prosseguir é necessário informar a senha alçada."_s
                  : u"Atenção!\rO prazo máximo para cancelamento do faturamento desta nota já foi ultrapassado.\r"
                    "Para prosseguir é necessária a liberação de um usuário autorizado."_s);
    QString usuario;
    // The dialog asks for the same right tested above and names the releasing user, who then goes
    // into the log.
    if (!Registro<IDialogosCancFat>::exigido().SolicitaLiberacao(u"CANCELAFATURAMENTOAPOSPRAZO"_s, usuario))
        return false;
    const QString observacao = u"Usuário "_s + usuario + u" liberou o cancelamento."_s;
    // The log key follows the document: branch, type and number for an order; branch, series and
    // number for an invoice.
    if (porPedido)
        gravaLog(u"PEDIDOC"_s, f + texto(u"TipoPedido"_s) + texto(u"CodPedido"_s), observacao);
    else
        gravaLog(u"NFSAIDC"_s, f + texto(u"Serie"_s) + texto(u"NumNf"_s), observacao);
    return true;
}

// Two consents are needed, the user's answer to the warning and then the release. Refusing either
// one answers false and writes no log.
bool TMotorCancFat::FLiberaCaixaFechado()
{
    try {
        if (!TMessageUtil::Perguntar(u"O caixa desta venda está fechado. Cancelá-la afetará\ros valores do fechamento "
                                     "de caixa financeiro.       \rRecomenda-se realizar uma devolução dessa venda.    "
                                     "\r\rDeseja informar a senha alçada para prosseguir com o\rcancelamento?"_s))
            return false;
        QString usuario;
        if (!Registro<IDialogosCancFat>::exigido().SolicitaLiberacao({}, usuario))
            return false;
        // This key differs from the order key in FValidaPrazoCancelamento: the order number comes
        // before the type, and the invoice number and series follow.
        gravaLog(u"PEDIDOC"_s,
                 filial() + texto(u"CodPedido"_s) + texto(u"TipoPedido"_s) + texto(u"NumNf"_s) + texto(u"Serie"_s),
                 u"Usuário "_s + usuario + u" liberou o cancelamento da venda proveniente de caixa fechado."_s);
        return true;
    } catch (const EMovanta& e) {
        // The error is raised again under a message that says which step failed. The first error's
        // text and class name are appended, since its type is lost in the new exception.
        // Exceptions not derived from EMovanta pass through unchanged.
        throw Exception(u"Houve um erro ao acionar liberação de\rcancelamento de pedido de caixa fechado."_s
                        + e.Message() + u"\r"_s + QString::fromLatin1(e.ClassName()));
    }
}
