// The cash and bank entries that the billing took over from its origin
// orders (an imported order, the orders of one invoice) written back.
#include "sales/billingcancel/caixa_cancela_fatur.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "model/pagamentos/bancos/contas_dao.h"
#include "model/pagamentos/bancos/moviban.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/forma_banco_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/dav/paramdav.h"
#include "params/gerais/paracad.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "sales/billingcancel/consultas_cancelamento_caixa.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"

namespace {

// Rebuilds cash credits from the closing records of the origin orders, and bank credits from their
// stored bank lines. PRegeraCaixaOrigem drives the work from the run's context: a cancelled order
// leads to the order it was imported from, a cancelled invoice to a loop over its orders.
// PRegeraCaixaPedido writes at most one cash entry with its audit row, while PRegeraMovibanPedido
// turns stored lines into movements and then deletes them. With mode "PD" both take the billed
// order and follow its import link; with "VP" the order received is itself the origin.
// FRegeraCaixaDAV takes a pre-sale's amount from its loaded sale instead.
const QString kRegeraCaixaModoPedido = QStringLiteral("PD");
const QString kRegeraCaixaModoNota = QStringLiteral("VP");

}  // namespace

// A blank or unknown operation gives an empty string, so a caller's comparison with "1" fails and
// a missing operation does not count as one set to "1".
QString TCaixaCancelaFatur::intCxaDaOperacao(const QString& CodOper)
{
    if (CodOper.trimmed().isEmpty())
        return {};
    const auto operacao = TParametrosBO::get(c_.Conexao)->BuscaCdoperc(CodOper);
    return operacao ? operacao->GetIntcxa() : QString();
}

// Only the first character of the setting counts: "2" and "3" integrate with cash, while "1", an
// empty setting or an unknown operation do not.
bool TCaixaCancelaFatur::FOperacaoIntegraCaixa(const QString& CodOper)
{
    if (CodOper.trimmed().isEmpty())
        return false;
    const QString intCxa = intCxaDaOperacao(CodOper);
    return intCxa.startsWith(u'2') || intCxa.startsWith(u'3');
}

// Two operations must agree. The order's own operation vetoes the entry when its setting is "1",
// and the run's operation must be one that integrates with cash. An order on "3" under a run on
// "2" passes; an order on "1" fails whatever the run has. An order whose operation is not found
// vetoes nothing.
bool TCaixaCancelaFatur::FGeraCaixaOrigem(TSQLConnection* Conexao, const QString& CodPedido, const QString& NumOS,
                                          const QString& Modo, const QString& CodEmpresa, const QString& TipoPedido)
{
    const TConsultasCancelamentoCaixa consultas(Conexao);
    std::optional<QString> operacao;
    if (Modo == kRegeraCaixaModoNota) {
        operacao = consultas.OperacaoDoPedido(CodEmpresa, TipoPedido, CodPedido);
        if (!NumOS.isEmpty()) {
            // With a service order this branch returns by itself, so it repeats both operation
            // tests before adding its own condition: the branch must have cash generation for
            // service orders set to "S" and a cash account filled in.
            if ((operacao && intCxaDaOperacao(*operacao) == u"1") || !FOperacaoIntegraCaixa(c_.CodOper))
                return false;
            const auto os = consultas.PropriedadeOS(CodEmpresa);
            return os.GeraCaixaValorVista == u"S" && !os.CtaCaixaValorVista.trimmed().isEmpty();
        }
    } else {
        // In this mode CodPedido is the billed order, so the operation asked for is that of the
        // order it was imported from.
        operacao = consultas.OperacaoDoPedidoImportado(CodEmpresa, TipoPedido, CodPedido);
    }
    if (operacao && intCxaDaOperacao(*operacao) == u"1")
        return false;
    return FOperacaoIntegraCaixa(c_.CodOper);
}

void TCaixaCancelaFatur::PRegeraCaixaPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido, const QString& NumOS, const QString& Modo)
{
    if (!FGeraCaixaOrigem(c_.Conexao, CodPedido, NumOS, Modo, CodEmpresa, TipoPedido))
        return;

    // The entry goes to the order's branch unless the billing parameters name a cash branch. The
    // duplicate tests below must use this same branch, or they would look where the entry is not
    // written.
    QString empresaCaixa = CodEmpresa;
    const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    if (parafat && !parafat->GetCodempcxanf().isEmpty())
        empresaCaixa = parafat->GetCodempcxanf();
    QString contaCaixa = parafat ? parafat->GetCtacxavdvista() : QString();

    const TConsultasCancelamentoCaixa consultas(c_.Conexao);
    const auto pedido = consultas.PedidoCaixa(CodEmpresa, TipoPedido, CodPedido);
    if (!pedido)
        return;

    // In an order's cancellation the cash given back is that of the order it
    // was imported from.
    std::optional<TConsultasCancelamentoCaixa::TPedidoCaixa> restaurar = pedido;
    if (Modo == kRegeraCaixaModoPedido) {
        if (pedido->CodPedidoImportado.trimmed().isEmpty())
            return;
        // The result may be empty when the imported order is not found; the amount test further
        // down then ends the method without an entry.
        restaurar = consultas.PedidoCaixa(pedido->CodEmpresaImportado, pedido->TipoPedidoImportado,
                                          pedido->CodPedidoImportado);
    }
    const QString empresaRestaurar = restaurar ? restaurar->CodEmpresa : pedido->CodEmpresaImportado;
    const QString tipoRestaurar = restaurar ? restaurar->TipoPedido : pedido->TipoPedidoImportado;
    const QString codigoRestaurar = restaurar ? restaurar->CodPedido : pedido->CodPedidoImportado;

    const auto encefat = TEncefatDao(c_.Conexao).Retornar(empresaRestaurar, tipoRestaurar, codigoRestaurar);
    // Cash is counted net of change: 100 received with 20 of change gives 80. Without a closing
    // record it is 0.
    const double valorDinheiro = encefat ? encefat->GetVlrdinheiro() - encefat->GetVlrtroco() : 0;
    double valorVista = 0;
    // The order's full total counts as paid at sight when something remains to receive after
    // change and the payment term is "000" or is marked to send its total to cash. With 150 to
    // receive, no change, term "000" and a total of 150, valorVista is 150.
    if (encefat && encefat->GetVlrreceber() - encefat->GetVlrtroco() > 0) {
        const QString prazo = encefat->GetCodprazo();
        if (!prazo.isEmpty() && (prazo == u"000" || consultas.CondPagGeraCxaTotal(prazo)) && restaurar)
            valorVista = restaurar->TotalPedido;
    }
    if (!(valorDinheiro > 0 || valorVista > 0) || !restaurar)
        return;

    // An empty number stays empty instead of being padded, because the tests below recognise a
    // service order by this string not being empty.
    const QString numOS = NumOS.isEmpty() ? QString() : FStrZero(NumOS, 8);
    QString documento = restaurar->TipoPedido + restaurar->CodPedido;
    if (!numOS.isEmpty()) {
        // Number 123 gives the key "OS00000123", the same form PRegeraCaixaOrigem builds for its
        // own test. Both must keep the eight digits for the duplicate search to match.
        documento = QStringLiteral("OS") + numOS;
        if (consultas.ExisteMovimenOrigem(empresaCaixa, documento))
            return;
    }
    // This also runs for a service order, since the cash may have been filed under the order's own
    // key; a row under either key stops a second credit.
    if (consultas.ExisteMovimenOrigem(empresaCaixa, restaurar->TipoPedido + restaurar->CodPedido))
        return;

    // The entry is marked as standalone only for a type 55 order that has no receivable filed
    // under "55" plus its code.
    QString lancAvulso = QStringLiteral("N");
    if (restaurar->TipoPedido == u"55" &&
        !consultas.ExisteReceberOrigem(CodEmpresa, QStringLiteral("55") + restaurar->CodPedido))
        lancAvulso = QStringLiteral("S");

    // The account recorded when the order was closed takes precedence over the default from the
    // billing parameters.
    if (encefat && !encefat->GetContacx().isEmpty())
        contaCaixa = encefat->GetContacx();

    const QString dataPedido = formatoBR::data(restaurar->DataPedido.date());
    QString historico;
    // The service order is tested first, so an order of type 55 or 56 that carries one is
    // described by the service order, in line with the document key chosen above.
    if (!numOS.isEmpty())
        historico = QStringLiteral("Referente O.S. Nro. ") + numOS + QStringLiteral(" do dia ") + dataPedido;
    else if (restaurar->TipoPedido == u"56")
        historico = QStringLiteral("Ref. ao Cupom ") + restaurar->CodPedido;
    else if (restaurar->TipoPedido == u"55")
        historico = QStringLiteral("Ref. ") + (c_.UsaDAV ? QStringLiteral("Pré-venda") : QStringLiteral("PDV")) +
                    QLatin1Char(' ') + restaurar->CodPedido + QStringLiteral(" do dia ") + dataPedido;
    else
        historico = QStringLiteral("Ref. Pedido ") + restaurar->CodPedido + QStringLiteral(" do dia ") + dataPedido;

    // The two amounts are alternatives and are not added up: with 50 in cash and a valorVista of
    // 150, the entry is 150. The first branch is the one that holds the cash, the later one the
    // branch of the restored order.
    PInsereMovimen(empresaCaixa, dataPedido, valorVista > 0 ? valorVista : valorDinheiro, {}, QStringLiteral("N"),
                   restaurar->CodEmpresa, lancAvulso, documento, QStringLiteral("C"), historico, contaCaixa);

    TSQLQuery auditoria(c_.Conexao);
    // The text records both the order received and the order restored, which differ in "PD" mode.
    PGravaMovLogDbx(QStringLiteral("CANCFAT"),
                    QStringLiteral("CX") + CodEmpresa + QStringLiteral("Ped") + TipoPedido + CodPedido +
                        QStringLiteral("Tipo") + Modo + QStringLiteral("OS") + NumOS + QStringLiteral("Ped") +
                        restaurar->CodPedido,
                    QStringLiteral("I"), auditoria, {});
}

// Each stored bank line of the origin order becomes one credit in the bank movements. The lines
// are deleted only after the whole loop has succeeded, so an exception leaves them in place, and a
// second call after a success finds nothing to insert.
void TCaixaCancelaFatur::PRegeraMovibanPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& Modo)
{
    const TConsultasCancelamentoCaixa consultas(c_.Conexao);
    const auto pedido = consultas.PedidoCaixa(CodEmpresa, TipoPedido, CodPedido);
    if (!pedido)
        return;
    QString empresa = pedido->CodEmpresa, tipo = pedido->TipoPedido, codigo = pedido->CodPedido;
    // From here the three keys point to the imported order, both for reading the lines and for the
    // deletion at the end. A blank import code means there is no origin to restore.
    if (Modo == kRegeraCaixaModoPedido) {
        empresa = pedido->CodEmpresaImportado;
        tipo = pedido->TipoPedidoImportado;
        codigo = pedido->CodPedidoImportado;
        if (codigo.trimmed().isEmpty())
            return;
    }

    TFormaBancoDAO guardados(c_.Conexao);
    const auto linhas = guardados.RetornarEncefatBanco(empresa, tipo, codigo);
    if (linhas.isEmpty())
        return;
    const auto parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    const QString tipoLancamento = parafat ? parafat->GetTipolandepositopdv() : QString();
    TMovibanDao movimentos(c_.Conexao);
    TContasDao contas(c_.Conexao);
    for (const auto& linha : linhas) {
        // Both results are declared inside the loop so that an account without a registration
        // cannot inherit the branch or ledger account of the previous line.
        QString empresaConta;
        int contaReduzida = 0;
        contas.RetornaEmpresaConta(linha.CodBanco, linha.CodAgen, linha.Conta, empresaConta, contaReduzida);
        // The movement is filed under the account's branch, so without one the cancellation is
        // interrupted with a message naming the bank, agency and account to complete.
        if (empresaConta.isEmpty())
            throw Exception(QStringLiteral("O código da empresa não foi informado no cadastro de contas bancárias.\r"
                                           "Favor incluir o código para o banco %1, agência %2 e conta %3, para que, "
                                           "possa efetuar o cancelamento.")
                                .arg(linha.CodBanco, linha.CodAgen, linha.Conta));
        TMoviban m;
        m.SetCodempresa(empresaConta);
        m.SetCodbanco(linha.CodBanco);
        m.SetCodagen(linha.CodAgen);
        m.SetConta(linha.Conta);
        m.SetDatamov(linha.DataMov);
        m.SetNumord(linha.NumOrd);
        m.SetNumdoc(linha.NumDoc);
        m.SetTipolanc(tipoLancamento);
        m.SetDc(QStringLiteral("C"));
        m.SetValormov(linha.ValorMov);
        m.SetConciliado(QStringLiteral("N"));
        m.SetLancavulso(QStringLiteral("S"));
        m.SetCodmoeda(QStringLiteral("01"));
        m.SetCtcontab(contaReduzida);
        m.SetHistorico(linha.Historico);
        // The origin key is taken from the stored line itself, while the origin branch set next is
        // that of the logged session.
        m.SetNumdocorig(linha.TipoPedido + linha.CodPedido);
        m.SetCodEmpresaOrigem(sessaoAtual::codigoFilial());
        try {
            movimentos.Inserir(m);
        } catch (const std::exception& e) {
            // Rethrowing keeps the cause in the message and leaves the loop, so the deletion below
            // is not reached.
            throw Exception(QStringLiteral("Falha ao processar movimentação bancária. Motivo: %1").arg(MensagemDe(e)));
        }
    }
    guardados.ExcluirEncefatBanco(empresa, tipo, codigo);
}

// Returns true only when a cash entry was written. The order received is the billed one; the
// pre-sale it was imported from supplies the amount, the branch, the date and the document.
bool TCaixaCancelaFatur::FRegeraCaixaDAV(const QString& CodEmpresa, const QString& TipoPedido,
                                         const QString& CodPedido)
{
    const TConsultasCancelamentoCaixa consultas(c_.Conexao);
    const auto pedido = consultas.PedidoCaixa(CodEmpresa, TipoPedido, CodPedido);
    if (!pedido)
        return false;

    // The pre-sale and its payments are read inside the run, so they are
    // seen as the run has left them.
    std::shared_ptr<TPedidoc> preVenda = TPedidocDaoImpl(c_.Conexao).RetornaPedido(
        pedido->CodEmpresaImportado, pedido->TipoPedidoImportado, pedido->CodPedidoImportado, false);
    if (!preVenda)
        return false;
    const std::shared_ptr<TVenda> venda = TVendaBO(c_.Conexao).ConsultaDAV(preVenda, 9);
    if (!venda)
        return false;

    // The sale's loader reads its settings on the program's connection;
    // the rest of the step reads them on the run's.
    TParametrosBO* parametros = TParametrosBO::get(c_.Conexao);
    const auto operacao = parametros->BuscaCdoperc(preVenda->GetCodoper());
    // Besides the "1" veto, this ends the method when the sale was loaded without payments, since
    // the next line dereferences them.
    if (intCxaDaOperacao(preVenda->GetCodoper()) == u"1" || !venda->vPagamentos)
        return false;
    const TReceber& receber = venda->vPagamentos->Receber();
    if (!receber.GetCondpag())
        return false;

    const QString prazo = receber.GetCondpag()->GetCodprazo().trimmed();
    const auto paracad = parametros->RetornaParacad();
    const QString liquidar = paracad ? paracad->GetLiquidardocavistarec() : QString();
    const receber::TColParcelas* parcelas = receber.GetParcelas();
    const QDate dataPedido = preVenda->GetDatapedido().date();
    double valor = 0;
    // Term "000", or a term marked to send its total to cash, gives back the whole amount with
    // interest. Otherwise only the first installment can count, and only if it was due at once.
    if ((!prazo.isEmpty() && receber.GetCondpag()->GetGerarcxatotal() == u"S") || prazo == u"000") {
        valor = receber.TotalMaisJuros();
    } else if (parcelas && parcelas->Count() > 0) {
        const TParcela& primeira = *parcelas->GetParcela(0);
        const QDate vencimento = primeira.GetVencimento().date();
        // With "S" the first installment counts when it falls due on its issue date or on the
        // order date; with "2" only the order date is accepted. For an order of day 10 with an
        // installment issued and due on day 12, "S" yields its value and "2" yields nothing.
        if (liquidar == u"S" && (primeira.GetDataEmissao().date() == vencimento || dataPedido == vencimento))
            valor = primeira.ValorMaisJuros();
        else if (liquidar == u"2" && dataPedido == vencimento)
            valor = primeira.ValorMaisJuros();
    }
    if (!(valor > 0))
        return false;

    const QString geraRec = operacao ? operacao->GetGerarec() : QString();
    // A missing operation leaves geraRec empty and therefore also gives "S". An operation that
    // generates receivables still gives "S" when the setting is "2" and the term is "000".
    const QString lancAvulso =
        (geraRec != u"S" || (liquidar == u"2" && prazo == u"000")) ? QStringLiteral("S") : QStringLiteral("N");
    const QString codigo = preVenda->GetCodpedido();
    const QString data = formatoBR::data(dataPedido);
    PInsereMovimen(preVenda->GetCodempresa(), data, valor, {}, QStringLiteral("N"), CodEmpresa, lancAvulso,
                   QStringLiteral("55") + codigo, QStringLiteral("C"),
                   QStringLiteral("Ref. Pré-venda ") + codigo + QStringLiteral(" do dia ") + data,
                   venda->vParametrosDav ? venda->vParametrosDav->GetContaCaixaReceber() : QString());

    TSQLQuery auditoria(c_.Conexao);
    PGravaMovLogDbx(QStringLiteral("CANCFAT"),
                    QStringLiteral("CX") + CodEmpresa + QStringLiteral("Ped") + TipoPedido + CodPedido +
                        QStringLiteral("TipoPDOS Ped") + codigo,
                    QStringLiteral("I"), auditoria, {});
    return true;
}

// The order takes precedence over the invoice: when the context holds an order code, the method
// returns before looking at any invoice. With neither, nothing happens.
void TCaixaCancelaFatur::PRegeraCaixaOrigem()
{
    if (!c_.CodPedido.trimmed().isEmpty()) {
        PRegeraCaixaPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, {}, kRegeraCaixaModoPedido);
        PRegeraMovibanPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, kRegeraCaixaModoPedido);
        if (c_.UsaDAV)
            FRegeraCaixaDAV(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
        return;
    }
    if (c_.NumNF.trimmed().isEmpty())
        return;
    const TConsultasCancelamentoCaixa consultas(c_.Conexao);
    const QString primeiroPedido = consultas.PrimeiroPedidoDaNota(c_.CodEmpresa, c_.NumNF, c_.Serie);
    if (primeiroPedido.isEmpty())
        return;
    // The client narrows the service order search below; the run's client stands in when the
    // invoice yields none.
    QString cliente = PRetornaClienteNF(c_.NumNF, c_.Serie);
    if (cliente.isEmpty())
        cliente = c_.CodCliente;
    for (const auto& origem : consultas.PedidosDaNota(c_.CodEmpresa, c_.NumNF, c_.Serie, primeiroPedido)) {
        // A service order closed into the order keys its cash row.
        QString numOS, prazo;
        double valorOS = 0;
        // Only the service order number is used here; the value and payment term are outputs the
        // call requires.
        c_.Receber().PRetornaValorOS(origem.TipoPedido, origem.CodPedido, numOS, valorOS, prazo, c_.CodEmpresa,
                                     cliente);
        const QString documento = numOS.isEmpty() ? origem.TipoPedido + origem.CodPedido
                                                  : QStringLiteral("OS") + numOS.rightJustified(8, QLatin1Char('0'));
        // This test looks in the order's own branch. PRegeraCaixaPedido tests again in the branch
        // that receives the cash, which the billing parameters can make a different one.
        if (!consultas.ExisteMovimenOrigem(origem.CodEmpresaPedido, documento))
            PRegeraCaixaPedido(origem.CodEmpresaPedido, origem.TipoPedido, origem.CodPedido, numOS,
                               kRegeraCaixaModoNota);
        // Bank lines are handled even when the cash entry already exists, because they are stored
        // and deleted independently of it.
        PRegeraMovibanPedido(origem.CodEmpresaPedido, origem.TipoPedido, origem.CodPedido, kRegeraCaixaModoNota);
    }
}
