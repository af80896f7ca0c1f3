/*
 * Records a counter sale when the clerk confirms the closing screen. BtOkEncerraClick checks the
 * amounts, asks its questions while no transaction of its own is open, and then runs gravar
 * between start and commit. gravar saves the order first, then the closing row, the payments,
 * credit and exchange, and finally the order's totals. The steps share the closing state, whose
 * payment totals are zeroed during the recording, so a copy taken beforehand restores them after a
 * rollback. Once committed, concluir prints and prepares the screens for the next sale; errors
 * there no longer undo the sale.
 */
#include "sales/closing/gravacao_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "model/pagamentos/bancos/moviban.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/cheques_pdv_enc.h"
#include "sales/closing/consultas_gravacao_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/convenios_pdv_enc.h"
#include "sales/closing/credito_pdv_enc.h"
#include "sales/closing/deposito_pdv_enc.h"
#include "sales/closing/financiamento_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/troca_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kGravacaoPdvEncTipo = u"55"_s;

// Amounts are compared after rounding to cents, so that binary noise in a sum does not look like a
// missing or surplus cent.
double gravacaoPdvEncArredonda(double Valor) { return FArredondaFormato(2, Valor); }

QString gravacaoPdvEncPeriodoCaixa()
{
    QString msg;
    FMensagemPeriodoCaixa(msg);
    return msg;
}

// A step whose failure is told as the cash-period failure.
template <class F>
void gravacaoPdvEncNoPeriodo(F&& Passo)
{
    // The message of the original failure is replaced, not appended, so the clerk sees only the
    // cash-period text. When looking for the cause of a failed cheque or financing step, stop here
    // first.
    try {
        Passo();
    } catch (const std::exception&) {
        throw EMovanta(gravacaoPdvEncPeriodoCaixa());
    }
}

// The payment totals a recording zeroes, kept to be put back when the
// transaction is rolled back.
struct TGravacaoPdvEncTotais {
    double Receber, ChequeVista, ChequePre, Dinheiro, Cartao, Convenio;
    // Has to be built before gravar runs, since gravar sets these same six totals to 0.
    explicit TGravacaoPdvEncTotais(const TEstadoFechamento& E)
        : Receber(E.ValorReceber),
          ChequeVista(E.ValorChequeVista),
          ChequePre(E.ValorChequePre),
          Dinheiro(E.ValorDinheiro),
          Cartao(E.ValorCartao),
          Convenio(E.ValorConvenio)
    {
    }
    // Covers exactly the totals that gravar zeroes. A total added to that zeroing must be added
    // here too, or a retry after a rollback would record it as 0.
    void Devolver(TEstadoFechamento& E) const
    {
        E.ValorReceber = Receber;
        E.ValorChequeVista = ChequeVista;
        E.ValorChequePre = ChequePre;
        E.ValorDinheiro = Dinheiro;
        E.ValorCartao = Cartao;
        E.ValorConvenio = Convenio;
    }
};

}  // namespace

TGravacaoPDVEnc::TGravacaoPDVEnc(TMotorPDVEnc& Motor) : m_(Motor) {}

TGravacaoPDVEnc::~TGravacaoPDVEnc() = default;

void TGravacaoPDVEnc::liberarTela()
{
    m_.Estado().EncerramentoEmAndamento = false;
    m_.Lancamento().DefinirFaturando(false);
    // The counterpart of the disabling in BtOkEncerraClick: the same three controls are enabled
    // again, so the two lists must match.
    for (const QString& c : {u"PanelBot"_s, u"BtOkEncerra"_s, u"PageEnc"_s})
        m_.Visao().Habilitar(c, true);
}

void TGravacaoPDVEnc::BtOkEncerraClick()
{
    TEstadoFechamento& e = m_.Estado();
    IVisaoPDVEnc& v = m_.Visao();
    TMotorLancamento& lanca = m_.Lancamento();
    TSQLConnection* cn = m_.Conexao();
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();

    if (!m_.AcrescimoExit2())
        return;
    // The change is worked out again before the amounts are read, because the checks below depend
    // on the Troco shown.
    m_.PValorTroco();
    if (v.PaginaAtiva() != u"TabEncerra"_s)
        v.MostrarPagina(u"TabEncerra"_s);
    const double geral = m_.Valor(u"TotalGeral"_s);
    const double venda = m_.Valor(u"TotalVenda"_s);
    const double acrescimo = m_.Valor(u"Acrescimo"_s);
    const double desconto = m_.Valor(u"Desconto"_s);
    const double pago = m_.Valor(u"ValorPago"_s);
    const double troco = m_.Valor(u"Troco"_s);
    const QString cliente = m_.TextoLanca(u"CodCliente"_s).trimmed();
    // Focus goes to the entry field only if it can take it at the moment.
    const auto focarEntrada = [&] {
        if (v.Habilitado(u"Entrada"_s) && v.Visivel(u"Entrada"_s))
            v.Focar(u"Entrada"_s);
    };

    // Change is given only in cash.
    if (gravacaoPdvEncArredonda(venda + acrescimo) < gravacaoPdvEncArredonda(pago) &&
        (e.ReceberInformado || e.FinanciamentoInformado || (e.ChequeInformado && cliente.isEmpty()))) {
        // Example: a sale of 100 with 120 paid is refused when part of it is financed or
        // receivable. A cheque alone is refused only without a client, because with one the
        // surplus may become credit further down.
        TMessageUtil::MostrarAlerta(u"Não pode haver troco."_s);
        focarEntrada();
        return;
    }
    // The discount counts towards the payment: for a total of 100, a payment of 90 with a discount
    // of 10 is enough, while 89.99 is not.
    if (gravacaoPdvEncArredonda(geral) > gravacaoPdvEncArredonda(pago + desconto)) {
        TMessageUtil::MostrarAlerta(u"Valor pago é inferior ao valor da venda."_s);
        focarEntrada();
        return;
    }
    if (!m_.DataEntregaExit2() || !m_.HoraEntregaExit2())
        return;
    // Only cheques at sight and receivables count towards the limit here; the pre-dated total is
    // not part of the sum. A refusal ends the closing before anything is locked.
    if ((gravacaoPdvEncArredonda(e.ValorChequeVista) > 0 || gravacaoPdvEncArredonda(e.ValorReceber) > 0) &&
        !lanca.FChecaLimiteValor(e.ValorChequeVista + e.ValorReceber))
        return;

    // The change of a cheque or deposit payment may become the client's credit.
    bool creditoDoTroco = false;
    if (!cliente.isEmpty() && cliente != u"00000000"_s && qRound64(troco * 1000) != 0 &&
        (e.ChequeInformado || e.DepositoInformado)) {
        // Cash can be handed back only up to the cash received. Cash 10 and a cheque of 100 on a
        // sale of 80 leave a change of 30, more than the 10, so the change becomes credit; with
        // cash 50 on a sale of 110 the change of 40 is simply paid out. For cheques a parameter
        // set to "N" turns this off.
        if (desconto > geral)
            creditoDoTroco = true;
        else if (e.ChequeInformado && troco > e.ValorDinheiro && parafat->GetGeracredchq().trimmed() != u"N"_s)
            creditoDoTroco = true;
        else if (e.DepositoInformado && troco > e.ValorDinheiro)
            creditoDoTroco = true;
    }

    // Locked before the recording so that a second click cannot start it again while dialogs are
    // open.
    for (const QString& c : {u"BtOkEncerra"_s, u"PanelBot"_s, u"PageEnc"_s})
        v.Habilitar(c, false);
    e.EncerramentoEmAndamento = true;
    lanca.DefinirFaturando(true);

    // An order saved earlier is not written again; gravar then skips the payments and goes on to
    // credit, exchange and totals.
    const bool gravarPedido = !e.PedidoGravado;
    if (e.PedidoGravado) {
        if (e.PedidoGravadoAoIncluirPagamento) {
            TMessageUtil::MostrarAlerta(u"Este pedido já foi faturado.\rPara mudar a forma de pagamento do pedido \""_s +
                                        m_.TextoLanca(u"CodPedido"_s) +
                                        u"\", o seu faturamento tem que ser cancelado."_s);
            return;
        }
    } else {
        const QDate data = formatoBR::lerData(m_.TextoLanca(u"DataPedido"_s));
        const QDate bloqueio = parafat->GetDt_movbloqueio().date();
        // The sale's date must be later than the stock closing date; a sale dated on that very day
        // is refused as well.
        if (!(data > bloqueio)) {
            const QString texto =
                u"Atenção.\rA data da movimentação atual está inferior a data do fechamento de estoque.\r"_s;
            if (lanca.Opcao() == u"I"_s)
                TMessageUtil::MostrarAlerta(texto + u"O sistema não irá gravar este pedido."_s);
            else {
                TMessageUtil::MostrarAlerta(texto + u"O sistema não irá faturar este pedido."_s);
                m_.Checagens().PLimpaDados();
            }
            return;
        }
    }

    // Every question of the recording is asked before the transaction opens.
    std::optional<bool> respostaCaixa;
    // The questions run in sequence and stop at the first one answered with a refusal. Nothing has
    // been written yet, so giving the screen back is all the undoing needed.
    try {
        if (!m_.Cheques().PerguntasAntesDaGravacao() || !m_.ContasReceber().PerguntasAntesDaGravacao() ||
            !m_.Financiamento().PerguntasAntesDaGravacao() || !m_.Troca().PerguntasAntesDaGravacao()) {
            liberarTela();
            return;
        }
        // The change of an exchange larger than the sale may become the
        // client's credit too (asked above).
        creditoDoTroco = creditoDoTroco || m_.Troca().GerarCreditoDoTroco();
        // Only this operation mode asks about the cash; in the others respostaCaixa stays empty,
        // and PGeraCxa receives it without an answer.
        if (lanca.IntCxaOperacao() == u"3"_s) {
            // Cash remains after the change, for instance 50 received and 10 returned, and the
            // sale will write 40 into the cash.
            const bool caixaDaVenda = gravarPedido && e.ValorDinheiro - troco > 0;
            // The change uses up the cash, for instance 10 received and a change of 30 turned into
            // credit. gravar then enters the whole 10 in the credit step, so the question is
            // needed here too.
            const bool caixaDoCredito = creditoDoTroco && e.ValorDinheiro > 0 && e.ValorDinheiro - troco <= 0;
            if (caixaDaVenda || caixaDoCredito)
                respostaCaixa = TMessageUtil::Perguntar(u"Deseja gerar caixa para o valor pago em dinheiro?"_s);
        }
    } catch (...) {
        // A question may raise as well; the screen is unlocked before the exception goes on.
        liberarTela();
        throw;
    }

    const TGravacaoPdvEncTotais totais(e);
    QString avisoCredito;
    try {
        // A transaction already open is joined rather than nested, and the commit or rollback
        // below ends it too.
        if (!cn->InTransaction())
            cn->StartTransaction(cn->DescritorTransacao);
        gravar(gravarPedido, creditoDoTroco, respostaCaixa, avisoCredito);
        if (cn->InTransaction())
            cn->Commit(cn->DescritorTransacao);
        // Set only after the commit, so a failed attempt leaves the order marked as unsaved and
        // the next one writes it again in full.
        e.PedidoGravado = true;
        e.PagoNaEntrada = false;
    } catch (const std::exception& ex) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a gravação/faturamento do PDV:\r"_s + MensagemDe(ex));
        if (cn->InTransaction())
            cn->Rollback(cn->DescritorTransacao);
        // The rollback undid the recording: the payment stands as typed.
        totais.Devolver(e);
        liberarTela();
        return;
    }
    // The credit is announced only now, since before the commit it could still have been rolled
    // back.
    if (!avisoCredito.isEmpty())
        TMessageUtil::MostrarInformacao(avisoCredito, nullptr, u"Informação"_s);
    concluir();
}

void TGravacaoPDVEnc::gravar(bool GravarPedido, bool GerarCreditoDoTroco, std::optional<bool> RespostaCaixa,
                             QString& AvisoCredito)
{
    TEstadoFechamento& e = m_.Estado();
    TMotorLancamento& lanca = m_.Lancamento();
    TSQLConnection* cn = m_.Conexao();
    const QString filial = ValoresLogin().FilialLogada;
    const double troco = m_.Valor(u"Troco"_s);
    // Keeps the cash received for the credit step, because the total in the state is zeroed before
    // that step. It stays 0 when the order was already saved, which keeps the cash from being
    // entered a second time.
    double dinheiroEncerrado = 0;

    if (GravarPedido) {
        // The order goes first: the later steps hang on its number. The closing row comes straight
        // after, while the payment totals still hold their values.
        lanca.PGravaPedido();
        PGravaEncerra();
        if (e.ChequeInformado)
            gravacaoPdvEncNoPeriodo([&] { m_.Cheques().PGravaPreDatado(); });
        // Either sign is enough, the flag of the receivables page or an amount, so a receivable
        // without the flag is still written.
        if (e.ReceberInformado || e.ValorReceber > 0)
            m_.ContasReceber().PGravaReceber();
        if (e.ConvenioInformado)
            m_.Convenios().PGravaConvenios();
        if (e.DepositoInformado)
            PGravaDeposito();
        if (gravacaoPdvEncArredonda(e.DescontoProposta) > 0)
            TPedidocDaoImpl(cn).SomaDescontoVlr(filial, kGravacaoPdvEncTipo, m_.TextoLanca(u"CodPedido"_s),
                                                e.DescontoProposta);
        if (e.FinanciamentoInformado)
            gravacaoPdvEncNoPeriodo([&] { m_.Financiamento().PGravaFinanciamento(); });
        // Only the cash that stays is entered: 50 received with a change of 10 writes 40. An
        // invalid cash period raises and takes the whole recording down with it.
        if (e.ValorDinheiro - troco > 0) {
            if (!lanca.FPeriodoCaixaValido())
                throw EMovanta(gravacaoPdvEncPeriodoCaixa());
            lanca.PGeraCxa(e.ValorDinheiro - troco, RespostaCaixa);
        }
        dinheiroEncerrado = e.ValorDinheiro;
        // The payments have been written by now; later readers of the state must not count them
        // again. Anything that needs these totals belongs above this line.
        e.ValorReceber = e.ValorChequeVista = e.ValorChequePre = e.ValorDinheiro = e.ValorCartao = e.ValorConvenio =
            0;
        PGeraIntegracaoPdv();
    }

    m_.Checagens().PConfereMvGeralVenda();
    if (e.CreditoAceito)
        m_.Credito().PGravaCredito();
    // The exchange attached to the sale becomes its exchange order, whether
    // or not the sale's order was written by this F12.
    if (lanca.Troca().Flag == 1)
        lanca.PGravaTroca(false);
    // Compared in thousandths, so a remainder such as 0.0004 left by the arithmetic does not
    // create a credit.
    if (GerarCreditoDoTroco && qRound64(troco * 1000) != 0) {
        m_.Credito().PGeraCreditoDoDesconto();
        AvisoCredito = u"Foi gerado um crédito de "_s + formatarMascara(u"#,###,###,##0.00"_s, troco) +
                       u" para o cliente "_s + m_.TextoLanca(u"CodCliente"_s) + u"."_s;
        const QString prazo = m_.TextoLanca(u"CodPrazo"_s).trimmed();
        const bool caixaTotal =
            !prazo.isEmpty() && TConsultasGravacaoPDVEnc(cn).GerarCaixaTotal(prazo) == u"S"_s;
        // The sale step entered no cash if the change reached or passed it, so the full amount is
        // entered here: with cash 10 and a change of 30 the row is 10. A term marked for total
        // cash is left out.
        if (!caixaTotal && dinheiroEncerrado > 0 && dinheiroEncerrado - troco <= 0)
            lanca.PGeraCxa(dinheiroEncerrado, RespostaCaixa);
    }
    // The number under which the order was saved takes precedence; the one on the screen serves
    // when the order was not saved this time.
    const QString pedido = lanca.CodPedidoGravado().isEmpty() ? m_.TextoLanca(u"CodPedido"_s) : lanca.CodPedidoGravado();
    // Totalled after discount, credit and exchange have been written, so that their effects on the
    // order are included.
    TPedidocDaoImpl(cn).TotalizaPedido(filial, kGravacaoPdvEncTipo, pedido, lanca.ClientePedido());
    const auto paracad = TParametrosBO::getInstancia(cn)->RetornaParacad();
    // Optional checks, still inside the transaction: an exception raised by one of them undoes the
    // complete recording.
    if (paracad && paracad->GetChecatotaisfinalpdv().trimmed() == u"S"_s) {
        m_.Checagens().PConfereTotalCheques();
        m_.Checagens().PConfereTotalPago();
    }
    // The exchange record follows the sale's discount.
    m_.Checagens().PConfereDescontoTroca();
}

void TGravacaoPDVEnc::concluir()
{
    TEstadoFechamento& e = m_.Estado();
    TMotorLancamento& lanca = m_.Lancamento();
    IVisaoLanca& vl = m_.VisaoLanca();
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    e.CodClienteOriginal.clear();
    // The sale is already committed, so a printing error is only reported and the screens are
    // still cleared.
    try {
        if (parafat->GetAltnumcop().trimmed() == u"S"_s) {
            const auto& perguntar = Registro<TPerguntaCopias>::atual();
            if (!perguntar)
                registroDetalhe::naoImplementada();
            QString copias;
            // Asks until the answer is a number; an empty answer brings the question back.
            do
                copias = perguntar(u"Impressão"_s, u"Número de cópias"_s, u"1"_s).trimmed();
            while (copias.isEmpty() || !FNumerico(copias));
            vl.DefinirTexto(u"NumCopias"_s, copias);
        }
        lanca.PImprimePedido();
    } catch (const std::exception& ex) {
        TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante a impressão do PDV:\r"_s + MensagemDe(ex));
    }
    lanca.PCamposLimpa();
    lanca.PExecutaOpcao();
    m_.Checagens().PLimpaDados();
    if (lanca.Opcao() == u"I"_s) {
        lanca.PTestaFoco();
        // With automatic numbering switched off the clerk has to type the next order's number, so
        // the field is opened and focused.
        if (parafat->GetNumerarpdvauto().trimmed() == u"N"_s) {
            vl.Habilitar(u"CodPedido"_s, true);
            vl.Mostrar(u"CodPedido"_s, true);
            vl.Focar(u"CodPedido"_s);
        }
    } else {
        vl.Habilitar(u"CodPedido"_s, true);
        lanca.PCamposEnabled();
        vl.Focar(u"CodPedido"_s);
    }
    lanca.bbCancPedCClick();
    // Reset only after the clearing; a PedidoGravado left true would make the next closing skip
    // writing its order.
    e.PedidoGravado = false;
    e.EncerramentoEmAndamento = false;
    lanca.DefinirFaturando(false);
    m_.Visao().Fechar();
}

void TGravacaoPDVEnc::PGravaEncerra()
{
    const TEstadoFechamento& e = m_.Estado();
    IVisaoPDVEnc& v = m_.Visao();
    TEncefat r;
    r.SetCodempresa(ValoresLogin().FilialLogada);
    r.SetTipopedido(kGravacaoPdvEncTipo);
    r.SetCodpedido(m_.TextoLanca(u"CodPedido"_s));
    // An unreadable order date falls back to the movement date of the login; with a null time, Qt
    // sets the valid date to midnight.
    QDate data = formatoBR::lerData(m_.TextoLanca(u"DataPedido"_s));
    if (!data.isValid())
        data = formatoBR::lerData(ValoresLogin().DataMovimento);
    r.SetDt_movimento(QDateTime(data, QTime()));
    r.SetCodvendedor(m_.TextoLanca(u"CodVendedor"_s));
    r.SetVlrbanco(m_.Valor(u"ValorDeposito"_s));
    r.SetVlrcheque(e.ValorChequeVista);
    r.SetVlrchpredatado(e.ValorChequePre);
    r.SetVlrconvenio(e.ValorConvenio);
    // The cash is stored as received, and the change goes into its own column: 50 received with 10
    // returned is written as 50 and 10, not as 40.
    r.SetVlrdinheiro(e.ValorDinheiro);
    r.SetVlrreceber(e.ValorReceber);
    r.SetVlrcartao(e.ValorCartao);
    r.SetVlrtroco(m_.Valor(u"Troco"_s));
    r.SetVlrdesconto(m_.Valor(u"Desconto"_s));
    r.SetVlracrescimo(m_.Valor(u"Acrescimo"_s));
    // Both financing columns are 0 unless a financing was accepted: the first is the amount
    // financed, the second what the finance company pays for it.
    r.SetVlrfinanc(e.FinanciamentoInformado ? m_.Financiamento().VlrFinanciar() : 0);
    r.SetVlrfinliq(e.FinanciamentoInformado ? m_.Financiamento().FValorLiquidoFinanciamento() : 0);
    r.SetObservacao(v.Texto(u"Observacao"_s).left(128));
    // The client given for the cheque takes precedence over the client of the sale.
    QString cliente = v.Texto(u"CodClienteCh"_s).trimmed();
    if (cliente.isEmpty())
        cliente = v.Texto(u"CodCliente"_s).trimmed();
    r.SetCodcliente(cliente);
    r.SetConvenio(v.Texto(u"Codigo"_s));
    r.SetMatricula(v.Texto(u"Matricula"_s));
    r.SetConveniado(v.Texto(u"Conveniado"_s));
    // A sale paid in full at the entry is stored as at sight, whatever term the screen shows.
    r.SetCodprazo(e.PagoNaEntrada ? u"000"_s : v.Texto(u"CodPrazo"_s));
    // Written in the closing's transaction, so a failed closing leaves none.
    TEncefatDao(m_.Conexao()).Inserir(r);
}

void TGravacaoPDVEnc::PGravaDeposito()
{
    TEstadoFechamento& e = m_.Estado();
    IVisaoPDVEnc& v = m_.Visao();
    TSQLConnection* cn = m_.Conexao();
    const TDepositoPDVEnc::TConta conta = m_.Deposito().ContaEscolhida();
    // The number is kept in the state as well as in the row, padded to 12 digits: 345 becomes
    // "000000000345".
    e.NumOrdCaixa = QString::number(TMovimenDao::GeraNumOrdProcedimento(cn)).rightJustified(12, u'0');
    const QString pedido = m_.TextoLanca(u"CodPedido"_s);
    const QString historico = v.Texto(u"Historico"_s) + u"(PDV "_s + pedido + u")"_s;
    v.DefinirTexto(u"Historico"_s, historico);
    const auto parafat = TParametrosBO::getInstancia(cn)->RetornaParafat();
    TMoviban r;
    r.SetCodempresa(conta.CodEmpresa);
    r.SetCodbanco(v.Texto(u"CodBancoDep"_s));
    r.SetCodagen(v.Texto(u"CodAgenDep"_s));
    r.SetConta(v.Texto(u"ContaDep"_s));
    r.SetDatamov(QDateTime(formatoBR::lerData(m_.TextoLanca(u"DataPedido"_s)), QTime()));
    r.SetNumord(e.NumOrdCaixa);
    r.SetTipolanc(parafat->GetTipolandepositopdv());
    r.SetNumdoc(v.Texto(u"NumDoc"_s));
    r.SetDc(conta.DC);
    r.SetValormov(m_.Valor(u"ValorDeposito"_s));
    r.SetConciliado(u"N"_s);
    r.SetLancavulso(u"S"_s);
    r.SetCodmoeda(u"01"_s);
    // An account code that is empty or not numeric is written as 0.
    r.SetCtcontab(conta.ContaRedu.trimmed().toInt());
    r.SetHistorico(historico);
    r.SetDatahora(relogio::agora());
    r.SetNumdocorig(m_.DocumentoOrigem());
    r.SetCodEmpresaOrigem(conta.CodEmpresa);
    TMovibanDao(cn).Inserir(r);
}

void TGravacaoPDVEnc::PGeraIntegracaoPdv()
{
    TMotorLancamento& lanca = m_.Lancamento();
    TSQLConnection* cn = m_.Conexao();
    // With the integration off nothing is journaled, and the sale's own rows are unaffected.
    if (!lanca.IntegracaoPdvLigada())
        return;
    const QString filial = ValoresLogin().FilialLogada;
    const QString pedido = lanca.CodPedidoGravado().isEmpty() ? m_.TextoLanca(u"CodPedido"_s) : lanca.CodPedidoGravado();
    const QString cliente = lanca.ClientePedido();
    // The order's line carries the operation of the order screen, while the closing row and the
    // items below are reported as inserts.
    PGravaMvIntegLinha(cn, u"PEDIDOC"_s,
                       {{u"CODEMPRESA"_s, filial},
                        {u"TIPOPEDIDO"_s, kGravacaoPdvEncTipo},
                        {u"CODPEDIDO"_s, pedido},
                        {u"CODCLIENTE"_s, cliente}},
                       lanca.Opcao());
    // Read back from the table, so the closing row is announced only if it exists; this is why the
    // method has to run after PGravaEncerra.
    if (TEncefatDao(cn).Retornar(filial, kGravacaoPdvEncTipo, pedido))
        PGravaMvIntegLinha(cn, u"ENCEFAT"_s,
                           {{u"CODEMPRESA"_s, filial}, {u"TIPOPEDIDO"_s, kGravacaoPdvEncTipo}, {u"CODPEDIDO"_s, pedido}},
                           u"I"_s);
    // One line per active item, keyed by product and grade, so two grades of one product are
    // reported separately.
    for (const auto& [produto, grade] : TConsultasGravacaoPDVEnc(cn).ItensAtivos(filial, kGravacaoPdvEncTipo, pedido))
        PGravaMvIntegLinha(cn, u"PEDIDOI"_s,
                           {{u"CODEMPRESA"_s, filial},
                            {u"TIPOPEDIDO"_s, kGravacaoPdvEncTipo},
                            {u"CODPEDIDO"_s, pedido},
                            {u"CODCLIENTE"_s, cliente},
                            {u"CODPROD"_s, produto},
                            {u"CODGRADE"_s, grade}},
                           u"I"_s);
}
