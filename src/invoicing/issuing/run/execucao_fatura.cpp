/*
 * Takes a click on OK from the screen's checks to a billed invoice. PExecutaFaturamento sends the
 * sale either to the forms road of TFormulariosFatura or to caminhoNovo, which runs inside the
 * unit of work and finishes in FConcluiFaturamento. Refusals travel up as FimSemFaturamento and
 * end without a further message, while other exceptions reach trataFalha. The members faturado_,
 * substituir_, semImpressao_ and novaExecucao_ carry the outcome from one step to the next. Once
 * the invoice is committed, the imported order's reservation is removed and posFaturamento prints
 * and closes the screen; the entregaFatura functions write the delivery rows.
 */
#include "invoicing/issuing/run/execucao_fatura.h"

#include "invoicing/issuing/stock/consignacao_fatura.h"
#include "invoicing/issuing/money/devolucao_receber_fatura.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/db/cache_execucao.h"
#include "core/db/custom_connection.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/nome_classe.h"
#include "core/funcoes/registro.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/funcoes/message_util.h"
#include "core/log/log.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/printing/boletos_fatura.h"
#include "invoicing/issuing/checks/checagens_fatura.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/printing/duplicatas_fatura.h"
#include "invoicing/issuing/stock/estoque_fatura.h"
#include "invoicing/issuing/money/financeiro_fatura.h"
#include "invoicing/issuing/run/entrega_futura_fatura.h"
#include "invoicing/issuing/run/formularios_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/run/receber_formularios_fatura.h"
#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "invoicing/issuing/setup/numeracao_fatura.h"
#include "invoicing/issuing/taxes/impostos_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/unidade_faturamento.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "invoicing/documents/documento_bo.h"
#include "model/estoque/entregas/dados_entrega.h"
#include "model/estoque/entregas/entregac.h"
#include "model/estoque/entregas/entregac_dao.h"
#include "model/estoque/entregas/entregai.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/estoque/entregas/status_entrega.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/complementos/complnf.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/fiscal/emissao/xml_nf_util.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/impostos/beneficios/codigo_beneficio_controller.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/venda/logpedidoentrega_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/valoresdescontoatacado.h"
#include "model/produto/precos/valoresdescontoatacado_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"
#include "params/dav/paramdav.h"
#include "params/vendas/paramentrega.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"

#include <QRegularExpression>

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// Raised inside the run when it ends without billing: a refusal of the
// checks (they showed their own message) or a completion that returned
// false. The run rolls back; nothing more is shown.
struct FimSemFaturamento {};

// Clears the flag, gives the buttons back and lets the issuer go of the
// run at the end of a run, however it ends.
template <class F>
struct AoFinal {
    F f;
    // This also runs while an exception is unwinding, and a destructor is noexcept by default, so
    // the function given must not throw: an exception leaving it would end the program.
    ~AoFinal() { f(); }
};
// Lets a guard be declared as AoFinal fim{[&] {...}}, since a lambda's type cannot be written out.
template <class F>
AoFinal(F) -> AoFinal<F>;

QString textoCampo(TMotorFatura& M, const char* Controle)
{
    return M.Visao().Texto(QLatin1String(Controle));
}

// Blank or unreadable text counts as 0, so callers can add and subtract screen fields without
// testing them first.
double valorCampo(TMotorFatura& M, const char* Controle)
{
    return formatoBR::lerNumero(textoCampo(M, Controle)).value_or(0);
}

// The date comes back at midnight. Text that is not a valid date gives Padrao, which may itself be
// an invalid QDateTime, as it is for the delivery and exit dates.
QDateTime dataCampo(TMotorFatura& M, const char* Controle, const QDateTime& Padrao)
{
    const QDate d = formatoBR::lerData(textoCampo(M, Controle).trimmed());
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : Padrao;
}

// Dereferences vCabecalho without a test, so the sale must already have its header. Code that may
// run without one, such as the choice made before the unit of work, tests the pointer itself.
TPedidoc& cabecalho(TVendaNF& Venda)
{
    return *Venda.vCabecalho;
}

}  // namespace

TExecucaoFatura::TExecucaoFatura(TMotorFatura& Motor) : m_(Motor) {}

TExecucaoFatura::~TExecucaoFatura() = default;

QString TExecucaoFatura::codPedido() const
{
    return m_.Visao().Texto(QStringLiteral("NumOrdem")).trimmed();
}

// The payment button comes back only if it was enabled when the run began. That state is held in
// btnFormaPagamentoHabilitado_, so a caller has to store it before its first
// habilitaBotoes(false).
void TExecucaoFatura::habilitaBotoes(bool Sim)
{
    IVisaoFatura& v = m_.Visao();
    for (const char* b : {"btOk", "BtCancelar", "BtAltCliente", "btnPrevisaoImpostos"})
        v.Habilitar(QLatin1String(b), Sim);
    v.Habilitar(QStringLiteral("btnFormaPagamento"), Sim && btnFormaPagamentoHabilitado_);
}

// ---------------------------------------------------------------------------
// The OK button and the run

void TExecucaoFatura::btOkClick()
{
    // A click that arrives while a run or the handling of its failure is under way is dropped.
    if (faturando_)
        return;
    // An early answer for the user, taken without a lock. The order can still disappear before the
    // run reaches it, which is why caminhoNovo tests again on the row it locks.
    if (!FExistePedido(TMotorFatura::Filial(), TMotorFatura::TipoPedidoNota, codPedido())) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Pedido não cadastrado."));
        return;
    }
    // The screen's checks in their fixed order; each refusal showed its
    // message and wrote nothing.
    if (!m_.Checagens().FConfereBotaoOkInicio())
        return;
    if (!m_.Transporte().FPreparaEstornoCredito())
        return;
    if (!m_.Checagens().FConfereBotaoOkValores())
        return;
    if (!m_.Financeiro().FValidaValorLiquidoImportado())
        return;
    substituiContingencia_ = false;
    novaExecucao_ = false;
    PExecutaFaturamento();
    // A send that ended in contingency cancelled the invoice: the
    // replacement is billed by a run of its own.
    while (novaExecucao_) {
        // Lowered before the call, because the run itself may raise it again; lowering it
        // afterwards would lose that request, and not lowering it would repeat the run without
        // end.
        novaExecucao_ = false;
        PExecutaFaturamento();
    }
}

void TExecucaoFatura::PExecutaFaturamento()
{
    TVendaNF* venda = m_.Documento();
    IVisaoFatura& v = m_.Visao();
    faturando_ = true;
    // Read before the buttons are disabled. Read after habilitaBotoes(false), it would be false
    // and the payment button would stay disabled once the run ended.
    btnFormaPagamentoHabilitado_ = v.Habilitado(QStringLiteral("btnFormaPagamento"));
    habilitaBotoes(false);
    // The same object can run more than once, so the results of an earlier run are cleared. An old
    // faturado_ would make a refused run look billed, and an old redistribution would be written
    // for the wrong sale.
    faturado_ = false;
    substituir_ = false;
    trocasRedistribuidas_.reset();
    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(m_.Conexao(), TMotorFatura::Filial(), nullptr);
    bool formularios = false;
    {
        // The branch's parameter rows and the customer do not change
        // under the run: read once, shared by its items.
        const TCacheExecucao cacheDaExecucao;
        // Declared outside the try, so it also covers the return from the failure branch. The
        // enclosing block closes before the steps that follow the run, which therefore start with
        // the buttons enabled and faturando_ lowered.
        AoFinal fim{[&] {
            faturando_ = false;
            habilitaBotoes(true);
        }};
        // Says whether this run reached its unit of work. A failure before that point is reported
        // as not confirmed, whatever Confirmada() answers, so trataFalha does not try to cancel an
        // invoice this run never recorded.
        bool iniciada = false;
        try {
            if (!venda)
                throw Exception(QStringLiteral("Não há documento para faturar."));
            // Clears the mark a previous run may have left. The inner catch and trataFalha both
            // read it to tell whether the issuer has already undone the billing.
            venda->SetFaturamentoDesfeito(false);
            emissor->DefineTipoNota(*venda, v.Indice(QStringLiteral("rgTipoNota")) == 1);
            // Type 1 stands only where NFS-e is in use. Elsewhere it becomes 4, and the test just
            // below sends type 4 down the forms road.
            if (venda->TipoNota == 1 && !m_.FUsaNFSe())
                venda->TipoNota = 4;
            // The three conditions must hold together: CheckImprimir "S", a type other than 4 and
            // the first choice of rgTipoNota. So a sale of type 4 goes to the forms road even with
            // CheckImprimir at "S". PPreencheDocumento repeats this test before it sets the
            // receivable's number, so the two have to change together.
            const bool caminhoNovoEscolhido = v.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S")
                                              && venda->TipoNota != 4 && v.Indice(QStringLiteral("rgTipoNota")) == 0;
            if (!caminhoNovoEscolhido) {
                // The older path runs whole, with its own transaction and
                // messages: nothing of the main road follows.
                formularios = true;
                // The result is kept in faturado_ before the throw, which here serves only to
                // leave the try block, on success as well. The unit of work has not been opened
                // yet, so the exception undoes nothing.
                faturado_ = PGravaNotaFiscal();
                throw FimSemFaturamento{};
            }
            // The checks and questions come before the first write; the
            // run re-checks the order once it holds it.
            if (!m_.Checagens().FValidaDadosNotaFiscal())
                throw FimSemFaturamento{};
            // Products with retained FCP and no FCP rate are listed when the
            // branch asks; the billing goes on.
            m_.Impostos().PVerificaFCPRetidoFaturamento();
            m_.Financeiro().PPerguntaIntegracaoBancaria();
            TDevolucaoReceberFatura(m_).PPerguntasDevolucao(false);
            // A return of goods still to be delivered asks its
            // redistribution over the deliveries now; the run writes it.
            if (const TCdoperc* op = m_.CdOperc();
                !substituiContingencia_ && op && op->GetDevvenda() == QLatin1String("S"))
                FRedistribuiTrocasEntrega();
            // The choice is made before the unit of work, so no lock is held while the user
            // decides; caminhoNovo writes it once the invoice has a number. The header may still
            // be absent here, in which case the screen's order number and the default type are
            // used.
            m_.Transporte().PEscolheAbastecimentos(
                venda->vCabecalho ? venda->vCabecalho->GetCodpedido() : codPedido(),
                venda->vCabecalho ? venda->vCabecalho->GetTipopedido() : TMotorFatura::TipoPedidoNota);
            iniciada = true;
            // The accounting of the invoice reads the run's own rows.
            TFonteDadosNota fonteContabil(m_.Conexao(), true);
            // Declared after fonteContabil on purpose: locals are destroyed in reverse order, so
            // the substitution ends before the object it points to.
            const Registro<IFonteDadosContabil>::Substituicao contabil(&fonteContabil);
            m_.Unidade().Executar([&] {
                try {
                    // Whatever caminhoNovo throws is passed on after the bookkeeping in the
                    // handlers, because a swallowed exception would make Executar take the run for
                    // a success.
                    caminhoNovo();
                } catch (const FimSemFaturamento&) {
                    throw;
                } catch (const std::exception&) {
                    // The issuer undid the billing of an invoice it had
                    // recorded (its send failed): the undoing is kept, the
                    // rest of the run goes.
                    if (m_.Unidade().Confirmada() && venda->GetFaturamentoDesfeito())
                        m_.Unidade().PontoDeConfirmacao();
                    throw;
                }
            });
        } catch (const FimSemFaturamento&) {
        } catch (const std::exception& e) {
            // By now Executar has unwound, so the handler can open transactions of its own. The
            // return skips the steps meant for a billed invoice.
            trataFalha(MensagemDe(e), iniciada && m_.Unidade().Confirmada());
            return;
        }
    }
    if (formularios) {
        // The screen is closed only for a billed result; after a refusal it stays open with what
        // the user typed.
        if (faturado_) {
            m_.Entrada().Mostrar();
            m_.Preparacao().FormClose();
        }
        return;
    }
    // Tested before faturado_, because FConcluiFaturamento raises substituir_ while returning
    // false. With the order swapped, the plain return below would end the run first.
    if (substituir_) {
        substituiContingencia();
        return;
    }
    if (!faturado_)
        return;

    // The invoice is billed: the reservation of the order it was imported
    // from goes in a transaction of its own.
    const TPedidoc& cab = cabecalho(*venda);
    if (FExisteReservaPedidoImportado(cab.GetCodEmpresaImportado(), cab.GetCodpedidoimportado(),
                                      cab.GetTipopedidoimportado())) {
        try {
            m_.Conexao()->ExecutarEmTransacao([&] { PExcluiReservaPedidoImportado(); });
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu o seguinte erro durante a exclusão da reserva :")
                                        + kQuebra + MensagemDe(e));
            // The invoice is already recorded and stays so. What this return leaves out is
            // posFaturamento, so nothing is printed and the screen is not closed.
            return;
        }
    }
    posFaturamento();
}

void TExecucaoFatura::caminhoNovo()
{
    // The body of the unit of work, in an order its steps depend on: lock the order, confirm it is
    // still unbilled, take the number, fill the document, then write what is keyed by that number,
    // the payments and the completion. It returns nothing; a refusal leaves as FimSemFaturamento,
    // an error as another exception, and faturado_ is raised on the last line.
    TVendaNF& venda = *m_.Documento();
    const QString filial = TMotorFatura::Filial();
    const QString pedido = codPedido();

    // The order's row stays locked until the run ends: a second
    // workstation billing it waits and is refused.
    {
        int travadas = 0;
        try {
            travadas = TPedidocDaoImpl(m_.Conexao()).TravaPedido(filial, TMotorFatura::TipoPedidoNota, pedido);
        } catch (const db::EDatabaseError& e) {
            // Only a lock conflict is translated into the message about another workstation. Other
            // database errors go up unchanged, so their real cause is shown.
            if (!e.EhConflitoDeBloqueio())
                throw;
            throw Exception(QStringLiteral("O pedido (") + pedido
                            + QStringLiteral(") está sendo faturado em outra estação.") + kQuebra
                            + QStringLiteral("Motivo: ") + MensagemDe(e));
        }
        // No row locked means the order is gone, even though btOkClick found it a moment earlier.
        if (travadas == 0)
            throw Exception(QStringLiteral("Pedido não cadastrado."));
    }

    // Asked after the lock is taken. Asked before it, another workstation could bill the order
    // between the answer and the lock, and the same order would be invoiced twice.
    if (m_.Checagens().FPedidoJaFaturado())
        throw FimSemFaturamento{};

    // Benefit codes, where the branch's state both refuses sales without
    // them and requires them.
    {
        TParametrosBO* p = TParametrosBO::get();
        // A missing parameter row gives an empty text, which contains no state, so the benefit
        // check is then off.
        const auto texto = [&](const char* Chave) {
            const std::shared_ptr<const TParaDiv> linha = p->RetornaParaDiv(QLatin1String(Chave));
            return linha ? linha->GetCampoString().trimmed() : QString();
        };
        TFiliais* logada = TSessao::get()->RetornaFilial();
        const QString uf = logada ? logada->GetEstado().trimmed() : QString();
        // The state is searched as a piece of the parameter's text, so "RJ" is found in "SP,RJ".
        // The isEmpty test has to come first because QString::contains answers true for an empty
        // text, which would turn the check on for a branch without a state. Both parameters must
        // name the state, and a branch under the Simples Nacional is left out.
        if (!uf.isEmpty() && texto("BLOQUEIAVENDA_CBENEF").contains(uf) && texto("UF_OBRIGA_CBENEF").contains(uf)
            && !m_.FSimplesNacional()) {
            // The list is shared, so it is emptied before validation; entries from earlier work
            // would otherwise count as faults of this sale. When it has entries, the exception
            // below takes the run to trataFalha, which shows the message and then the list.
            listaInconsistencias::Limpar();
            TVendaBO(m_.Conexao()).ValidaCodigoBeneficio(nullptr, &venda);
            if (listaInconsistencias::Quantidade() > 0)
                throw Exception(QStringLiteral("Não foi informado código de benefício para o(s) produto(s).")
                                + kQuebra + QStringLiteral("Confirme para ver o(s) produto(s) com inconsistência."));
        }
    }

    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(m_.Conexao(), filial, nullptr);
    // The number has to exist before PPreencheDocumento, which copies Numnf and Serie into the
    // complements and the transport data, and before the records saved by number and series
    // further down.
    emissor->GeraProximoNumero(venda, &m_.Unidade());
    // For type 1 the series held by the numbering wins over the one just generated. In the other
    // cases the numbering takes the sale's series on the next line, so both agree from here on.
    if (venda.TipoNota == 1 && venda.Serie.trimmed() != m_.Numeracao().SerieAtual().trimmed())
        venda.Serie = m_.Numeracao().SerieAtual();
    m_.Numeracao().DefinirSerieAtual(venda.Serie);

    // The first of two fillings. FConcluiFaturamento fills the document again after the tax texts
    // are completed.
    PPreencheDocumento();

    if (venda.GetValoresDescontoAtacado() && venda.GetValoresDescontoAtacado()->Count() > 0)
        FGravaDescontoAtacado(venda.GetValoresDescontoAtacado().get(), m_.Conexao());

    m_.Transporte().PGravaAbastecimentosEscolhidos(venda.Numnf, venda.Serie);

    const TCdoperc* op = m_.CdOperc();
    if (op && op->GetUsaformadepagamento() == QLatin1String("S")) {
        // Cash and receivables are handled only for an operation that uses a payment form. The
        // receivables are sent to the integration after the payment forms are processed, and the
        // cash of settled receivables comes after both.
        m_.Financeiro().PGerarCaixaFaturamento();
        m_.Financeiro().PProcessaFormasPagamento();
        // The integration program receives the new receivables as the
        // older road sends them.
        TReceberFormulariosFatura(m_).PIntegraReceberPedido();
        m_.Financeiro().PGerarCaixaReceberLiquidado();
        const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
        // With numbering "D" the last number used is saved in the parameters. With "N" the
        // receivable takes the invoice's own number in PDocumentoReceberDaNota, so there is no
        // counter to move.
        if (parafat && parafat->GetTiponumrec() == QLatin1String("D"))
            PAtualizaNumeroDuplicata();
    }

    // A false result is turned into the exception, since a plain return would let the unit of work
    // commit a half-finished invoice.
    if (!FConcluiFaturamento())
        throw FimSemFaturamento{};
    faturado_ = true;
}

bool TExecucaoFatura::PGravaNotaFiscal()
{
    // Results other than Faturado count as not billed, so PExecutaFaturamento leaves the screen
    // open for them.
    return TFormulariosFatura(m_).PGravaNotaFiscal() == TResultadoFormularios::Faturado;
}

bool TExecucaoFatura::FConcluiFaturamento()
{
    // Finishes the invoice inside the caller's transaction: texts, document, DAV, exchanges,
    // stock, issuing and then what depends on the issued invoice. False or an exception makes
    // caminhoNovo roll back, so a step that returns false needs no undoing of its own.
    TVendaNF& venda = *m_.Documento();
    TPedidoc& cab = cabecalho(venda);
    const QString filial = TMotorFatura::Filial();
    semImpressao_ = false;

    const std::unique_ptr<TParanfe> paranfe = TParametrosBO::NovaInstancia(m_.Conexao())->BuscaParanfe(filial);
    // A branch without a parameter row issues normally. The flag reaches EmitirNota as 1 for
    // contingency and 0 otherwise.
    const bool contingencia = paranfe && paranfe->GetContingencia() == QLatin1String("S");

    // Comes before PPreencheDocumento, which reads the screen's texts into the sale. In the
    // opposite order, anything added to those texts would miss the document.
    m_.Textos().PComplementaTextosImpostos();
    // The deleter does nothing because the preparation object keeps ownership of the coupons. The
    // sale must not use this pointer after that object is gone; an ordinary shared_ptr would
    // delete the collection twice.
    if (m_.Preparacao().FCuponsNFe())
        venda.Cupons = std::shared_ptr<TColNFeCupom>(m_.Preparacao().FCuponsNFe(), [](TColNFeCupom*) {});
    PPreencheDocumento();

    PAtualizaDAVFaturado();

    const TCdoperc* op = m_.CdOperc();
    // Writes what the user settled in FRedistribuiTrocasEntrega before the transaction began, so
    // the delivery rows are undone together with the invoice if a later step fails.
    if (!substituiContingencia_ && op && op->GetDevvenda() == QLatin1String("S"))
        PGravaTrocasRedistribuidas();

    // Checked before stock is written and the invoice is issued. A jump in the sequence throws,
    // which rolls back the run along with the number just taken from it. A substitution run is
    // exempt.
    if (!substituiContingencia_ && m_.Numeracao().FSaltoNumeracaoNF(venda.Numnf, venda.Serie))
        throw Exception(QStringLiteral("Houve salto na numeração da nota fiscal.") + kQuebra
                        + QStringLiteral("Não será possível gerar esta nota fiscal."));

    if (!m_.Estoque().FGravaEstoqueFatura())
        return false;
    TConsignacaoFatura(m_).PGravaConsignacaoItens();
    m_.Estoque().PGravaSeriesPrdNCad(venda);

    TEmissorNFBO* emissor = TEmissorNFBO::getInstancia(m_.Conexao(), filial, nullptr);
    if (!emissor->EmitirNota(venda, contingencia ? 1 : 0, substituiContingencia_, QString(), &m_.Unidade())) {
        // A false answer does not by itself end a normal run: the invoice goes on, and
        // posFaturamento skips the boleto and the duplicate. Only a substitution run stops here.
        semImpressao_ = true;
        if (substituiContingencia_) {
            substituir_ = true;
            return false;
        }
    }

    const QString erro = emissor->MensagemErro.trimmed();
    if (!erro.isEmpty()) {
        TFiliais* logada = TSessao::get()->RetornaFilial();
        // An issuer's message ends the billing when the installation is set to show it or the
        // branch is in DF. Elsewhere it is written to the log and the invoice stands, so the log
        // is the place to look for it.
        if (instalacao::MostraErroEmissaoNota() || (logada && logada->GetEstado() == QLatin1String("DF"))) {
            TMessageUtil::MostrarAlerta(emissor->MensagemErro);
            return false;
        }
        GetLog()->Erro(this, QStringLiteral("Emissão da nota ") + venda.Numnf + QStringLiteral(": ") + erro);
    }

    if (m_.FUsaNFSe() && m_.Visao().Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S"))
        PEnviaNFSePorEmail();

    PAtualizaTrocasFaturadas();

    QString status;
    PRetornaStatusNFe(venda.Numnf, venda.Serie, status, cab.GetCodempresa());
    // Delivery rows are created only when the NF-e status is "A" and the operation's
    // future-delivery mode is 2. With another status the invoice is still billed, without those
    // rows.
    if (status == QLatin1String("A") && op && op->GetFaturamentoEntregaFutura() == 2)
        PGravaEntregaFutura();

    faturando_ = false;
    return true;
}

void TExecucaoFatura::PEnviaNFSePorEmail()
{
    // An invoice without an NFS-e number recorded asks nothing.
    const QString filial = TMotorFatura::Filial();
    // PPreencheDocumento wrote this field from the sale's number, so the search uses the invoice
    // just issued and not an older figure on the screen.
    const QString numNF = m_.Visao().Texto(QStringLiteral("NumNotaFiscal"));
    const QString serie = m_.Numeracao().SerieAtual();
    const QString numero = TNfsaidcDao(m_.Conexao()).NumeroNfse(filial, numNF, serie).trimmed();
    if (numero.isEmpty())
        return;
    if (!TMessageUtil::PerguntarPadraoNao(QStringLiteral("Deseja enviar a NFS-e para o e-mail do cliente?"),
                                          QStringLiteral("Enviar por e-mail?")))
        return;
    Registro<IServicosNFSe>::exigido().EnviarEmailNFSe(m_.Conexao(), filial, numero, numNF, serie);
}

// ---------------------------------------------------------------------------
// Failures, cancellation and the contingency substitution

QString TExecucaoFatura::TextoComItemNFe(const QString& Mensagem)
{
    // Without a document the lookup still runs, with an empty invoice number.
    return TextoComItemNFe(Mensagem, TMotorFatura::Filial(), m_.Documento() ? m_.Documento()->Numnf : QString());
}

// Replaces the item mark in a message with the product's code or reference, which means more to
// the user than a position. The digits between the mark and its bracket form the item number, so
// "[nItem:12]" looks up item 12 in the signed XML.
QString TExecucaoFatura::TextoComItemNFe(const QString& Mensagem, const QString& CodEmpresa, const QString& NumNF)
{
    const int inicio = Mensagem.indexOf(QLatin1String("[nItem:"), 0, Qt::CaseInsensitive);
    if (inicio < 0)
        return Mensagem;
    const int fim = Mensagem.indexOf(QLatin1Char(']'), inicio);
    // A length of -1 takes the rest of the message when there is no closing bracket. The bracket
    // itself is not part of the stretch.
    const QString trecho = Mensagem.mid(inicio, fim < 0 ? -1 : fim - inicio);
    QString item;
    for (const QChar c : trecho)
        if (c.isDigit())
            item += c;
    QString referencia;
    TXMLNFUtil::RetornaItemXMLAssinado(item, CodEmpresa, referencia, NumNF);
    QString texto = Mensagem;
    // QString::replace changes each occurrence of the stretch, so a message that repeats the same
    // item mark is translated throughout.
    texto.replace(trecho, QStringLiteral(".") + kQuebra + QStringLiteral("Código/Referência: ") + referencia,
                  Qt::CaseInsensitive);
    return texto;
}

void TExecucaoFatura::cancelaFaturamento(const QString& NumNF, const QString& Motivo,
                                         const TOpcoesCancelaFaturamento& Opcoes)
{
    const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
    if (!fabrica)
        registroDetalhe::naoImplementada();
    TVendaNF& venda = *m_.Documento();
    // Opens no transaction of its own. Both callers wrap it in ExecutarEmTransacao, so the
    // cancellation and the reversal of the items' movements stand or fall together.
    const TPedidoc& cab = cabecalho(venda);
    const std::shared_ptr<ICancelaFatur> cancela = fabrica(m_.Conexao(), true);
    cancela->FCancelaFaturamento(cab.GetCodempresa(), cab.GetTipopedido(), cab.GetCodpedido(), NumNF, venda.Serie,
                                 Motivo, Opcoes);
    if (venda.vItens)
        TItemBaixarBO::get()->EstornarMvGeralNota(*venda.vItens);
}

void TExecucaoFatura::trataFalha(const QString& Mensagem, bool Confirmada)
{
    TVendaNF* venda = m_.Documento();
    // Picks the response from the text of the message: the ISS rate, an item mark, the missing
    // root node or status 931. The comparisons are literal, so rewording one of these messages
    // where it is raised also changes what happens here. The guard below works as in the run, so
    // no new billing starts while the messages are open.
    faturando_ = true;
    habilitaBotoes(false);
    AoFinal fim{[&] {
        faturando_ = false;
        habilitaBotoes(true);
    }};
    IVisaoFatura& v = m_.Visao();
    // A database rollback does not reach the screen, so the wholesale discount is taken off the
    // discount field here: a field at 150 with a wholesale discount of 50 goes to 100.
    v.DefinirTexto(QStringLiteral("DescontoVlr"),
                   formatoBR::numero(valorCampo(m_, "DescontoVlr") - valorCampo(m_, "edtVlrDescontoAtacado"), 2));

    try {
        if (Mensagem.contains(QStringLiteral("A alíquota de ISS referente ao código da atividade"))) {
            // The call does more than ask: with true it also grants the permission when it was
            // missing. It returns the state found before that, so "DT" means the rate could
            // already be changed and "DF" that it could not.
            TMotorFatura::Dialogos().AlertaAliquotaISS(FPermiteAlterarISS(m_.Conexao(), true) ? QStringLiteral("DT")
                                                                                              : QStringLiteral("DF"));
        } else if (Mensagem.contains(QLatin1String("[nItem:"))) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão da nota fiscal.") + kQuebra
                                        + QStringLiteral("Motivo: ") + TextoComItemNFe(Mensagem));
        } else {
            // Before the commit point the rollback left nothing of the run;
            // after it the recorded invoice is cancelled.
            if (Confirmada && venda && !venda->GetFaturamentoDesfeito()) {
                TOpcoesCancelaFaturamento o;
                o.RetornaNumeracao = o.SemPermissao = o.Regerar = true;
                o.LiquidaAVista = o.FaturamentoIncompleto = true;
                // Needs a transaction of its own because the run's has already ended. The number
                // and reason are left empty, and the sale itself tells the order and the series.
                // An invoice the issuer has already undone is not cancelled a second time.
                m_.Conexao()->ExecutarEmTransacao([&] { cancelaFaturamento(QString(), QString(), o); });
            }
            // This exact message leads to the dialog that associates a certificate, in place of
            // the general alert.
            if (Mensagem == QStringLiteral("Nó Raiz"))
                TMotorFatura::Dialogos().AssociarCertificado();
            else
                TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão da nota fiscal:")
                                            + kQuebra + QStringLiteral("Motivo: ") + Mensagem);
            if (listaInconsistencias::Quantidade() > 0)
                listaInconsistencias::Exibir();
        }
        // Stands outside the branches above because a rejection with this status may also carry an
        // item mark. The list is emptied and rebuilt with the products' benefit codes, so the user
        // sees them after the message.
        if (Mensagem.contains(QLatin1String("Status: 931")) && venda) {
            listaInconsistencias::Limpar();
            TVendaBO(m_.Conexao()).ListaCodigosBeneficio(nullptr, venda);
            if (listaInconsistencias::Quantidade() > 0)
                listaInconsistencias::Exibir();
        }
    } catch (const std::exception& e) {
        // What failed while the failure was handled is shown, not lost.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }
}

void TExecucaoFatura::substituiContingencia()
{
    TVendaNF& venda = *m_.Documento();
    const TPedidoc& cab = cabecalho(venda);
    // Kept before anything else, because GeraProximoNumero gives the sale a new number on the next
    // run and the link to the replaced invoice would be lost.
    venda.NumNfSubstituida = venda.Numnf;
    venda.SerieNfSubstituida = venda.Serie;
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            TOpcoesCancelaFaturamento o;
            o.SemPermissao = o.Regerar = true;
            o.LiquidaAVista = o.FaturamentoIncompleto = true;
            o.OpcaoNota2 = true;
            cancelaFaturamento(venda.Numnf, QStringLiteral("Cancelamento automatico substituicao contigencia"), o);
            // Shares the transaction with the cancellation: if the digital payment cannot be
            // recreated, the old invoice is not left cancelled without it.
            PRecriaPagamentoDigital(TMotorFatura::Filial(), cab.GetTipopedido(), cab.GetCodpedido());
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão da nota fiscal:") + kQuebra
                                    + QStringLiteral("Motivo: ") + MensagemDe(e));
        // novaExecucao_ is still false here, so the loop in btOkClick ends and no further invoice
        // is attempted.
        return;
    }
    semImpressao_ = false;
    // Raised only after the transaction has gone through; btOkClick's loop reads it and starts the
    // next run.
    novaExecucao_ = true;
}

// ---------------------------------------------------------------------------
// After a billed run

void TExecucaoFatura::posFaturamento()
{
    IVisaoFatura& v = m_.Visao();
    TVendaNF& venda = *m_.Documento();
    {
        // PExecutaFaturamento has already given the buttons back, so they are disabled again for
        // the printing, and the payment button's state has to be stored again first.
        btnFormaPagamentoHabilitado_ = v.Habilitado(QStringLiteral("btnFormaPagamento"));
        habilitaBotoes(false);
        AoFinal fim{[&] { habilitaBotoes(true); }};
        // Set when the issuer answered false: nothing is printed then, but the screen is still
        // cleared and closed below.
        if (!semImpressao_) {
            // The invoice is already recorded, so a printing failure is logged and shown but goes
            // no further. Each print has its own handler, so a failed boleto does not prevent the
            // duplicate.
            try {
                bool receberExiste = false;
                const TCdoperc* op = m_.CdOperc();
                // An operation that generates no receivable skips the count, and the boleto step
                // is told that there is none.
                if (op && op->GetGerarec() == QLatin1String("S")) {
                    QString tipo;
                    QString numOrd;
                    if (m_.Financeiro().FFormaPagamento()) {
                        tipo = m_.Financeiro().FFormaPagamento()->GetCondicao().GetTipoDocto();
                        numOrd = m_.Financeiro().FFormaPagamento()->GetCondicao().GetNumOrd();
                    }
                    // Without a type from the payment form, the first two characters of the
                    // document code serve: "DP/00012345" gives "DP".
                    if (tipo.isEmpty())
                        tipo = v.Texto(QStringLiteral("CodDocto")).left(2);
                    receberExiste =
                        FExistemDocumentosReceber(TMotorFatura::Filial(), tipo, numOrd, cabecalho(venda).GetCodcliente());
                }
                PImprimeBoleta(receberExiste);
            } catch (const std::exception& e) {
                GetLog()->Erro(this, QStringLiteral("Exception PImprimeBoleta: ") + MensagemDe(e));
                TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a emissão do boleto.") + kQuebra
                                            + QStringLiteral("Motivo: ") + MensagemDe(e));
            }
            const std::shared_ptr<const TParatlm> paratlm = TParametrosBO::get()->RetornaParatlm();
            if (paratlm && paratlm->GetEmiteduplicatananf() == QLatin1String("S")) {
                try {
                    PEmiteDuplicata();
                } catch (const std::exception& e) {
                    GetLog()->Erro(this, QStringLiteral("Exception PEmiteDuplicata: ") + MensagemDe(e));
                    TMessageUtil::MostrarAlerta(QStringLiteral("Não foi possível realizar a impressão da duplicata.")
                                                + kQuebra + QStringLiteral("Motivo: ") + MensagemDe(e));
                }
            }
        }
    }
    // The remembered payment term and the current one are both cleared, so the next document does
    // not start with this sale's term.
    m_.Entrada().LimparPrazoMemorizado();
    m_.Entrada().DefinirPrazo(QString(), QString());
    m_.Entrada().Mostrar();
    m_.Preparacao().FormClose();
}

void TExecucaoFatura::PImprimeBoleta(bool ReceberExiste)
{
    TBoletosFatura(m_).PImprimeBoleta(ReceberExiste);
}

void TExecucaoFatura::PEmiteDuplicata()
{
    TDuplicatasFatura(m_).PEmiteDuplicata();
}

// ---------------------------------------------------------------------------
// Steps of the run

bool TExecucaoFatura::FExistePedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    return TPedidocDaoImpl(m_.Conexao()).ExistePedido(CodEmpresa, TipoPedido, CodPedido);
}

bool TExecucaoFatura::FExistemDocumentosReceber(const QString& CodEmpresa, const QString& TipoDocto,
                                                const QString& NumOrd, const QString& CodCliente)
{
    // The count itself stays in qtdeDocumentosReceber_ for later use; the caller gets only whether
    // there is at least one.
    qtdeDocumentosReceber_ =
        TDocurecDao(m_.Conexao()).ContaDocumentosDoLancamento(CodEmpresa, TipoDocto, NumOrd, CodCliente);
    return qtdeDocumentosReceber_ > 0;
}

bool TExecucaoFatura::FPermiteAlterarISS(TSQLConnection* Conexao, bool Liberar)
{
    TParanfseDao dao(Conexao);
    const std::unique_ptr<TParanfse> paranfse = dao.Busca(TMotorFatura::Filial());
    // The value is taken before the release below and returned unchanged, so a caller that passes
    // Liberar true gets the earlier state and not the new one. A branch without a parameter row
    // counts as not permitted.
    const bool permite = paranfse && paranfse->GetPermitealterariss() == QLatin1String("S");
    if (Liberar && !permite)
        dao.LiberaAlteracaoISS(TMotorFatura::Filial());
    return permite;
}

bool TExecucaoFatura::FGravaDescontoAtacado(const TColValoresdescontoatacado* Valores, TSQLConnection* Conexao)
{
    if (!Valores || Valores->Count() == 0)
        return false;
    try {
        TValoresdescontoatacadoDao dao(Conexao);
        // The key for the deletion comes from the first item, so the list must belong to a single
        // order: the old rows of another order in it would not be removed.
        const TValoresdescontoatacado& primeiro = *Valores->GetItem(0);
        // The order's earlier rows go first, so billing the order again replaces its wholesale
        // discounts and does not add a second set.
        dao.Excluir(primeiro.GetCodempresa(), primeiro.GetCodpedido(), primeiro.GetTipopedido());
        const bool gravou = dao.InserirLista(Valores);
        if (gravou && m_.Documento()) {
            TPedidoc& cab = cabecalho(*m_.Documento());
            // Only after a successful write is the discount put in the header and added to the
            // screen's field: 100 on the screen with a wholesale discount of 50 becomes 150.
            // trataFalha takes it off the field again when the run fails.
            cab.SetDescontoAtacado(m_.Entrada().ValorDescontoAtacado());
            m_.Visao().DefinirTexto(QStringLiteral("DescontoVlr"),
                                    formatoBR::numero(valorCampo(m_, "DescontoVlr") + cab.GetDescontoAtacado(), 2));
        }
        return gravou;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + kQuebra + NomeClasseDe(e));
    }
}

bool TExecucaoFatura::FExisteReservaPedidoImportado(const QString& CodEmpresa, const QString& CodPedido,
                                                    const QString& TipoPedido)
{
    // Most of the key would be empty without an imported order, so the answer is false and the
    // table is not read.
    if (CodPedido.trimmed().isEmpty())
        return false;
    return TReservascDaoImpl(m_.Conexao()).ContaReservasDoPedido(CodEmpresa, CodPedido, TipoPedido) > 0;
}

void TExecucaoFatura::PExcluiReservaPedidoImportado()
{
    const TPedidoc& cab = cabecalho(*m_.Documento());
    const QString importado = cab.GetCodpedidoimportado().trimmed();
    if (importado.isEmpty())
        return;
    try {
        TDocumentoBO::getInstancia()->CancelaReservas(m_.Conexao(), cab.GetCodempresa(), cab.GetTipopedidoimportado(),
                                                      cab.GetCodpedidoimportado(), false, false);
        // Logged on the same connection, so the entry is undone with the cancellation if the
        // transaction fails. The record key joins branch, type and order with "|".
        TLogBO::get()->RegistraLog(QStringLiteral("RESERVASC"),
                                   TMotorFatura::Filial() + QLatin1Char('|') + cab.GetTipopedidoimportado()
                                       + QLatin1Char('|') + cab.GetCodpedidoimportado(),
                                   QStringLiteral("Digitação Emissão de Notas tratando reserva do pedido importado."),
                                   1, m_.Conexao());
    } catch (const std::exception& e) {
        // Rethrown with context so that ExecutarEmTransacao rolls back; PExecutaFaturamento then
        // shows the message.
        throw Exception(QStringLiteral("Erro ao excluir reservas de estoque. Motivo:") + QStringLiteral("\r\n")
                        + MensagemDe(e));
    }
}

void TExecucaoFatura::PAtualizaNumeroDuplicata()
{
    try {
        TParafatDao dao(m_.Conexao());
        std::unique_ptr<TParafat> parafat = dao.Busca();
        if (!parafat)
            return;
        // Skips the two-letter type and its separator and reads up to eight characters:
        // "DP/00012345" gives 12345. Text that is not a number gives 0, since toInt reports
        // failure that way.
        parafat->SetNumerdp(m_.Visao().Texto(QStringLiteral("CodDocto")).mid(3, 8).trimmed().toInt());
        dao.Grava(*parafat);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao atualizar o número da duplicata na tabela ")
                        + TParametrosBO::TabelaParafat() + QLatin1Char(':') + kQuebra + MensagemDe(e));
    }
}

// ---------------------------------------------------------------------------
// Completion steps

void TExecucaoFatura::PAtualizaDAVFaturado()
{
    if (!m_.Entrada().FVerificaUtilizacaoDAV())
        return;
    const QString filial = TMotorFatura::Filial();
    const QString dav = m_.Entrada().PedidoC() ? m_.Entrada().PedidoC()->GetCodpedidoimportado() : QString();
    const std::shared_ptr<const TParamdav> paramdav = TParametrosBO::get()->RetornaParamdav(filial);
    // The delivery release depends on the branch's parameter, but the billing date below is
    // written on the order in either case.
    if (paramdav && paramdav->GetUtilizaControledeEntregasDAV() == QLatin1String("S"))
        PControleEntregaDAV(filial, dav, QStringLiteral("I"));
    TPedidocDaoImpl(m_.Conexao()).GravaDataFaturaPreVenda(filial, dav, relogio::agora());
}

void TExecucaoFatura::PAtualizaTrocasFaturadas()
{
    // An exchange number of 0 or less means there is no exchange to link to this invoice.
    if (m_.Entrada().NumeroTroca() <= 0)
        return;
    const TVendaNF& venda = *m_.Documento();
    const TPedidoc& cab = *venda.vCabecalho;
    TTrocaBO& trocas = *TTrocaBO::get();
    trocas.AtualizaDocumentoTroca(cab.GetCodempresa(), cab.GetTipopedido(), cab.GetControle(), QString(), 1,
                                  venda.Serie, venda.Numnf, QString(), QString(), QString(), cab.GetCodpedido());
    trocas.AtualizaEstoqueProcessado(cab.GetCodcliente(), cab.GetTipopedido(), 1, cab.GetCodpedido());
}

void TExecucaoFatura::PRetornaStatusNFe(const QString& NumNF, const QString& Serie, QString& Status,
                                        const QString& CodEmpresa)
{
    // Cleared first, so the caller's variable does not keep an older status if the read fails.
    Status.clear();
    try {
        Status = TComplnfeDao(m_.Conexao()).RetornarStatus(CodEmpresa, NumNF, Serie);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao tentar retornar o status da NF-e. ") + kQuebra
                        + QStringLiteral("Motivo: ") + MensagemDe(e));
    }
}

bool TExecucaoFatura::FRedistribuiTrocasEntrega()
{
    // Settles the redistribution before the transaction and leaves it in trocasRedistribuidas_ for
    // PGravaTrocasRedistribuidas to write inside it. True covers both an accepted redistribution
    // and the cases with nothing to redistribute; false means it was refused. Clearing first keeps
    // an older list from being written.
    trocasRedistribuidas_.reset();
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    if (!parafat || parafat->GetUtilizacontroleentrega() != QLatin1String("S") || !m_.Documento())
        return true;
    const std::shared_ptr<const TParamentrega> entrega = TParametrosBO::get()->RetornaParamentrega();
    // Only exchanged items that enter the delivery control and are deducted
    // from it are redistributed.
    if (!entrega || entrega->GetIncluiitemdetroca() != QLatin1String("S") || entrega->GetABATEITEMDETROCA() != 1)
        return true;
    try {
        const TVendaNF& venda = *m_.Documento();
        const std::shared_ptr<const TParanf> paranf = TParametrosBO::get()->RetornaParanf();
        // The parameter decides whether the return is gathered item by item or for the sale as a
        // whole. A null result means there is nothing to redistribute.
        const std::unique_ptr<TColDadosTrocaControleEntrega> dados =
            paranf && paranf->GetUsaDevolucaoPorItem() ? TControleEntregasController::MontaDadosDevolucaoItens(&venda)
                                                       : TControleEntregasController::MontaDadosDevolucao(&venda);
        if (!dados)
            return true;
        // The key is the type followed directly by the order: type "51" and order "000123" give
        // "51000123". Before the header exists, the screen's order and the default type are used.
        const QString chave = venda.vCabecalho ? venda.vCabecalho->GetTipopedido() + venda.vCabecalho->GetCodpedido()
                                               : TMotorFatura::TipoPedidoNota + codPedido();
        auto lista = std::make_unique<TColEntregai>();
        if (!Registro<IRedistribuicaoTrocasEntrega>::exigido().Redistribuir(*dados, *lista, chave, QString(), true))
            return false;
        // Handed to the member only once accepted. A refusal or an exception leaves the member
        // empty, and the later write then does nothing.
        trocasRedistribuidas_ = std::move(lista);
        return true;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + kQuebra + NomeClasseDe(e));
    }
}

void TExecucaoFatura::PGravaTrocasRedistribuidas()
{
    if (!trocasRedistribuidas_)
        return;
    // Moved out before writing, so the member is empty even if the write fails and the same list
    // cannot be recorded twice.
    const std::unique_ptr<TColEntregai> lista = std::move(trocasRedistribuidas_);
    try {
        TControleEntregasController::GravaItensEntrega(*lista, m_.Conexao());
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + kQuebra + NomeClasseDe(e));
    }
}

void TExecucaoFatura::PRecriaPagamentoDigital(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    // A blank part would leave the key incomplete, so nothing is cancelled or recreated unless
    // branch, type and order are all present.
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return;
    try {
        TPagamentoDigitalDAO(m_.Conexao()).CancelarPagamentosPedido(CodEmpresa, TipoPedido, CodPedido, true);
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("Ocorreu uma falha ao recriar o pagamento digital.") + kQuebra
                        + NomeClasseDe(e));
    }
}

void TExecucaoFatura::PGravaLogPedidoEntrega()
{
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    // One reading of the clock serves both the date and the time, so an entry made around midnight
    // cannot pair one day's date with the next day's time.
    const QDateTime agora = relogio::agora();
    const TCadusua* usuario = TSessao::get()->RetornaUsuario();
    TLogpedidoentregaDao(m_.Conexao())
        .InsereFaturamento(TMotorFatura::Filial(), pedido ? pedido->GetCodpedidoimportado() : QString(),
                           pedido ? pedido->GetCodcliente() : QString(), QStringLiteral("Em Trânsito"),
                           QStringLiteral("Nota fiscal emitida"), agora.toString(QStringLiteral("dd.MM.yyyy")),
                           agora.toString(QStringLiteral("HH:mm")), usuario ? usuario->GetUsuario() : QString());
}

bool TExecucaoFatura::FUtilizaControleEntrega()
{
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    return parafat && parafat->GetUtilizacontroleentrega() == QLatin1String("S");
}

// ---------------------------------------------------------------------------
// The document header

void TExecucaoFatura::PPreencheDocumento()
{
    // Runs twice in a billed run of the main road, so each step has to bear repetition: values are
    // set from the screen and not added to what the sale already holds.
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    IVisaoFatura& v = m_.Visao();
    IDocumentoEntrada& e = m_.Entrada();
    TPedidoc& cab = cabecalho(*venda);

    if (!e.CodPrazoMemorizado().isEmpty())
        e.DefinirPrazo(QString(), e.Campos().MostraPrazo);

    const QString observacao = v.Linhas(QStringLiteral("Observacao")).join(kQuebra);
    cab.SetObservacao(observacao);
    cab.SetObservacao1(observacao);
    QString partilha;
    FTextoPartilhaICMS(partilha);
    // Rebuilt from the screen's lines with the sharing text at the end. Since the addition stays
    // out of the screen's field, the second filling does not repeat it.
    venda->DadosAdicionais = v.Linhas(QStringLiteral("DadosAdic")).join(kQuebra) + partilha;
    venda->Anotacoes = v.Texto(QStringLiteral("Anotacoes"));
    venda->ObsLivroFiscal = v.Texto(QStringLiteral("ObsLivroFiscal"));
    const QString obsCampo = v.Texto(QStringLiteral("edtObsContribCampo"));
    const QString obsTexto = v.Texto(QStringLiteral("edtObsContribTexto"));
    // The taxpayer's note is a pair of field and text; with one of them blank, neither is copied.
    if (!obsCampo.trimmed().isEmpty() && !obsTexto.trimmed().isEmpty()) {
        venda->SetObsCampo(obsCampo);
        venda->SetObsTexto(obsTexto);
    }

    const QDateTime agora = relogio::agora();
    // A blank or invalid issue date becomes today at midnight.
    venda->DtEmissao = dataCampo(m_, "Dt_Emissao", QDateTime(agora.date(), QTime(0, 0)));
    // The seconds are fixed at zero: 14:37:52 is stored as "14:37:00".
    venda->HoraEmissao = agora.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
    venda->DataEntrega = dataCampo(m_, "DataEntrega", QDateTime());
    venda->DataSaida = dataCampo(m_, "DataSaida", QDateTime());
    venda->NotaEmpenho = v.Texto(QStringLiteral("edtNotaEmpenho")).trimmed();
    venda->NumeroPedido = v.Texto(QStringLiteral("edtNumeroPedido")).trimmed();
    venda->NumeroContrato = v.Texto(QStringLiteral("edtNumeroContrato")).trimmed();

    // An empty time field shows its mask, two blanks on each side of the colon, which is not an
    // empty text, so it needs a comparison of its own.
    const QString mascaraVazia = QStringLiteral("  :  ");
    const QString horaSaida = v.Texto(QStringLiteral("HoraSaida"));
    if (horaSaida != mascaraVazia && !horaSaida.trimmed().isEmpty()) {
        const QTime saida = QTime::fromString(horaSaida.trimmed(), QStringLiteral("HH:mm"));
        // An invoice that leaves on its issue day cannot leave before it is issued, so a time
        // already past is moved to now: 10:00 typed and billed at 10:25 becomes 10:25. A time on
        // another day, or one that cannot be read, stays as typed. The field is changed first and
        // then read back, so screen and sale agree.
        if (venda->DataSaida.isValid() && venda->DataSaida.date() == venda->DtEmissao.date() && saida.isValid()
            && agora.time() > saida)
            v.DefinirTexto(QStringLiteral("HoraSaida"), agora.toString(QStringLiteral("HH:mm")));
        venda->HoraSaida = v.Texto(QStringLiteral("HoraSaida"));
    } else if (venda->DataSaida.isValid()) {
        // A date without a time takes the current time. Without a date either, HoraSaida is left
        // untouched.
        venda->HoraSaida = agora.toString(QStringLiteral("HH:mm"));
    }
    const QString horaEntrega = v.Texto(QStringLiteral("HoraEntrega"));
    if (horaEntrega != mascaraVazia && !horaEntrega.trimmed().isEmpty())
        venda->HoraEntrega = horaEntrega;

    const QString filial = TMotorFatura::Filial();
    venda->GetComplnf()->SetNumnf(venda->Numnf);
    venda->GetComplnf()->SetSerie(venda->Serie);
    // A new NF-e complement is made on each filling, so nothing from the earlier one remains, and
    // the key and fields have to be set again below.
    venda->SetComplnfe(std::make_shared<TComplnfe>());
    TComplnfe& nfe = *venda->GetComplnfe();
    nfe.SetNumnf(venda->Numnf);
    nfe.SetSerie(venda->Serie);
    nfe.SetCodempresa(filial);
    nfe.SetUflocembarque(v.Texto(QStringLiteral("MostraEstado")));
    nfe.SetNomelocembarque(v.Texto(QStringLiteral("LocalEmbarque")));
    // With index 2 chosen, the new complement keeps its origin number and series unset, whatever
    // the screen's fields still show.
    if (v.Indice(QStringLiteral("cmbSaldoCredor")) != 2) {
        nfe.SetNumnforigcompl(v.Texto(QStringLiteral("NotaComplemento")));
        nfe.SetSerieNfOrigem(v.Texto(QStringLiteral("edSerieNfOrigem")));
    }
    nfe.SetNomeLocDespacho(v.Texto(QStringLiteral("LocalDespacho")));
    if (const std::shared_ptr<const TParanfe> paranfe = TParametrosBO::get()->RetornaParanfe(filial))
        nfe.SetVersaoLayout(paranfe->GetVersaolayout());
    venda->GetTranspnf()->SetNumnf(venda->Numnf);
    venda->GetTranspnf()->SetSerie(venda->Serie);

    // The number goes back to the screen, where PEnviaNFSePorEmail reads it later.
    v.DefinirTexto(QStringLiteral("NumNotaFiscal"), venda->Numnf);
    cab.SetCodprazo(e.Campos().CodPrazo);

    const TCdoperc* op = m_.CdOperc();
    if (op && op->GetTpoperacao() == QLatin1String("C") && op->GetNfajusteicmsst() == 3)
        venda->TipoSaldoCredor = v.Indice(QStringLiteral("cmbSaldoCredor"));

    PLancaCeiArt();

    if (m_.Financeiro().FFormaPagamento()) {
        const TCondicaoPagamento& condicao = m_.Financeiro().FFormaPagamento()->GetCondicao();
        // Overrides the screen's term set above, so the order matters. A condition with a total
        // above 0 gives its own term; if that condition has no term and cash was received, the
        // term becomes "000".
        if (condicao.GetValorTotal() > 0)
            cab.SetCodprazo(condicao.GetCodPrazo());
        if (condicao.GetCodPrazo().isEmpty() && m_.Financeiro().FFormaPagamento()->GetValorDinheiro() > 0)
            cab.SetCodprazo(QStringLiteral("000"));
    }

    // The main road's own conditions, plus a number already generated: without one, the
    // receivable's code would end at its separator.
    if (v.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") && venda->TipoNota != 4
        && v.Indice(QStringLiteral("rgTipoNota")) == 0 && !venda->Numnf.trimmed().isEmpty())
        PDocumentoReceberDaNota(venda->Numnf);

    PLancaCodigoBeneficio(venda);
}

void TExecucaoFatura::PDocumentoReceberDaNota(const QString& Numero)
{
    IVisaoFatura& v = m_.Visao();
    const TCdoperc* op = m_.CdOperc();
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get()->RetornaParafat();
    // Builds the code as type, "/" and number: type "NF" and number "000123" give "NF/000123".
    // posFaturamento reads the first two characters back as the type, so this layout has to be
    // kept.
    if (parafat && parafat->GetTiponumrec() == QLatin1String("N"))
        v.DefinirTexto(QStringLiteral("CodDocto"), parafat->GetTipodoctonf() + QLatin1Char('/') + Numero);
    const std::shared_ptr<const TParanf> paranf = TParametrosBO::get()->RetornaParanf();
    // Comes second so that it wins: for an operation of type "1", the service document's type
    // replaces the one just written, if the parameter has one.
    if (op && op->GetTpoperacao() == QLatin1String("1") && paranf && !paranf->GetTipodoctonfs().isEmpty())
        v.DefinirTexto(QStringLiteral("CodDocto"), paranf->GetTipodoctonfs() + QLatin1Char('/') + Numero);
}

void TExecucaoFatura::FTextoPartilhaICMS(QString& Texto)
{
    // The text starts with a space because PPreencheDocumento joins it directly to the additional
    // data, and it stays empty when none of the amounts is above 0. The two ICMS amounts go
    // together: if either is above 0 both are written, so one of them may show zero.
    Texto.clear();
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    const auto valor = [](double V) { return formatoBR::numero(V, 2); };
    if (venda->GetTotalFCPUFDest() > 0)
        Texto = QStringLiteral(" FCP UF Dest.: R$ ") + valor(venda->GetTotalFCPUFDest());
    if (venda->GetTotalIcmsUfDest() > 0 || venda->GetTotalIcmsUfOrig() > 0)
        Texto += QStringLiteral(" ICMS UF Dest.: R$ ") + valor(venda->GetTotalIcmsUfDest())
                 + QStringLiteral(" ICMS UF Orig.: R$ ") + valor(venda->GetTotalIcmsUfOrig());
}

void TExecucaoFatura::PLancaCeiArt()
{
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    try {
        venda->SetNumeroArt(m_.Visao().Texto(QStringLiteral("edtNumeroArt")).trimmed());
        venda->SetMatriculaCei(m_.Visao().Texto(QStringLiteral("edtMatriculaCei")).trimmed());
        // An ART number typed alone does not leave this step with a blank CEI. A CEI typed without
        // an ART is kept as it is.
        if (venda->GetMatriculaCei().isEmpty() && !venda->GetNumeroArt().isEmpty())
            venda->SetMatriculaCei(QStringLiteral("000000000000000"));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao lançar as informações de CEI/ART.") + kQuebra
                        + MensagemDe(e) + kQuebra + NomeClasseDe(e));
    }
}

void TExecucaoFatura::PLancaCodigoBeneficio(TVendaNF* Venda)
{
    if (!Venda || !Venda->vItens)
        return;
    try {
        for (const std::shared_ptr<TItem>& item : Venda->vItens->Itens()) {
            // An item without a product or without ICMS has no key for the lookup and is passed
            // over; the others still receive their code.
            if (!item || !item->GetProduto())
                continue;
            TICMS* icms = item->GetImpostos()->GetICMS();
            if (!icms)
                continue;
            // The code is looked up by product and CST, so the CST must be final by now. The
            // result replaces whatever code the item had.
            icms->SetCodigoBeneficio(TCodigoBeneficioController::get()->RetornaCodigoBeneficio(
                item->GetProduto()->GetCodprod(), icms->GetCST(), TTipoCodigoTributario::CST));
        }
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao lançar as informações do código de benefício.") + kQuebra
                        + MensagemDe(e) + kQuebra + NomeClasseDe(e));
    }
}

// ---------------------------------------------------------------------------
// The delivery control's rows the billing writes

namespace entregaFatura {

bool FGravaEntregaFutura(std::unique_ptr<TDadosEntrega> Dados, TCustomConnection* Conexao)
{
    if (!Dados || Dados->Produtos.Count() == 0)
        return false;
    // The date arrives as text, in the format FMontaDadosEntrega writes. If it cannot be read, the
    // rows are still recorded, without the release and status dates.
    const QDateTime dia = formatoBR::lerData(Dados->DataEntrega.trimmed()).startOfDay();
    const QString hora = relogio::agora().toString(QStringLiteral("hh:mm"));
    Conexao->ExecutarEmTransacao([&] {
        TEntregac cabecalho;
        // The header's id is taken first because each item carries it, although the rows
        // themselves are inserted only at the end.
        cabecalho.SetIdentregac(entregas::FProximoIdEntregaC(Conexao));
        cabecalho.SetCodempresa(Dados->CodEmpresa);
        cabecalho.SetDocumento(Dados->Documento);
        cabecalho.SetTipo(Dados->Tipo);
        cabecalho.SetCodcliente(Dados->CodCliente);
        cabecalho.SetEndereco(Dados->Endereco);
        cabecalho.SetBairro(Dados->Bairro);
        cabecalho.SetCodcidade(Dados->CodCidade);
        cabecalho.SetEstado(Dados->Estado);
        cabecalho.SetCep(Dados->Cep);
        cabecalho.SetCodrota(Dados->CodRota);
        if (dia.isValid())
            cabecalho.SetLiberadoparaentrega(dia);

        TColEntregai itens;
        for (const TProdutoEntrega& produto : Dados->Produtos.Itens()) {
            auto item = std::make_shared<TEntregai>();
            item->SetIdentregai(entregas::FProximoIdEntregaI(Conexao));
            item->SetCodempresa(Dados->CodEmpresa);
            item->SetIdentregac(cabecalho.GetIdentregac());
            item->SetCodprod(produto.CodProd);
            item->SetTipoentrega(produto.TipoEntrega == entregas::tipo::Balcao ? entregas::tipo::Balcao
                                                                              : entregas::tipo::Retirada);
            item->SetQuantidade(produto.Quantidade);
            item->SetNumnf(Dados->Documento);
            item->SetIditem(produto.IdItem);
            // Decided from the type just stored and not from the product's letter, so an unknown
            // or empty letter, recorded as a pickup, also waits for pickup.
            item->SetStatus(item->GetTipoentrega() == entregas::tipo::Retirada ? entregas::status::AguardandoRetirada
                                                                                : entregas::status::EmCarregamento);
            if (dia.isValid()) {
                item->SetDatapentrega(dia);
                item->SetDatainiciostatus(dia);
            }
            item->SetHorainiciostatus(hora);
            itens.Adicionar(std::move(item));
        }
        // The header goes in before the items that refer to it. One transaction covers both, so a
        // failure on the items leaves no header without them.
        TEntregacDao(Conexao).Inserir(cabecalho);
        TEntregaiDAO(Conexao).InserirLista(itens);
    });
    return true;
}

bool FExcluiEntregaDocumento(const QString& Documento, const QString& Tipo, const QString& CodEmpresa,
                             TCustomConnection* Conexao)
{
    // The id is 0 when the document has no delivery, so a second removal of the same document also
    // answers true.
    const int id = TEntregacDao(Conexao).RetornaIdEntrega(Documento, Tipo, CodEmpresa);
    if (id == 0)
        return true;
    if (entregas::FEntregaEmAndamento(id, CodEmpresa, Conexao))
        return false;
    // Items are deleted before the header they point to, and both in one transaction, so a failure
    // cannot leave half of the delivery behind.
    Conexao->ExecutarEmTransacao([&] {
        TEntregaiDAO itens(Conexao);
        if (const std::unique_ptr<TColEntregai> lista = itens.RetornarItensEntrega(id, CodEmpresa))
            itens.ExcluirLista(*lista);
        TEntregacDao(Conexao).Excluir(id, CodEmpresa);
    });
    return true;
}

}  // namespace entregaFatura

// ---------------------------------------------------------------------------
// The completion's delivery steps

void TExecucaoFatura::PControleEntregaDAV(const QString& CodEmpresa, const QString& CodPedido, const QString& Acao)
{
    // "I" releases the DAV's delivery and "E" removes it, both under order type "55". Another
    // letter does nothing.
    try {
        if (Acao == QLatin1String("I"))
            entregas::PLiberaEntrega(CodEmpresa, CodPedido, QStringLiteral("55"), m_.Conexao());
        else if (Acao == QLatin1String("E"))
            entregaFatura::FExcluiEntregaDocumento(CodPedido, QStringLiteral("55"), CodEmpresa, m_.Conexao());
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e) + QStringLiteral("\r\n") + NomeClasseDe(e));
    }
}

std::unique_ptr<TDadosEntrega> TExecucaoFatura::FMontaDadosEntrega(const TVendaNF& Venda)
{
    const TCdoperc* op = m_.CdOperc();
    // Null means this operation has no future delivery to record; FGravaEntregaFutura accepts it
    // and answers false.
    if (!op || op->GetFaturamentoEntregaFutura() != 2)
        return nullptr;
    try {
        const TPedidoc& cab = *Venda.vCabecalho;
        auto dados = std::make_unique<TDadosEntrega>();
        dados->Documento = Venda.Numnf;
        dados->CodEmpresa = TMotorFatura::Filial();
        dados->CodCliente = cab.GetCodcliente();
        dados->Tipo = TMotorFatura::TipoPedidoNota;
        // Without a customer object the address and route stay blank, and the delivery is still
        // prepared.
        if (const TCliente* cliente = cab.GetCliente().get()) {
            dados->Endereco = cliente->GetEndereco();
            dados->Bairro = cliente->GetBairro();
            dados->CodCidade = cliente->GetCodcidade();
            dados->Estado = cliente->GetEstado();
            dados->Cep = cliente->GetCep();
            dados->CodRota = cliente->GetCodrota();
        }
        // The delivery date is the issue date, passed as text that FGravaEntregaFutura reads back.
        dados->DataEntrega = formatoBR::data(Venda.DtEmissao.date());
        dados->CodPedido = cab.GetCodpedido();
        // Services are not delivered.
        if (Venda.vItens)
            for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
                const TProduto* produto = item ? item->GetProduto().get() : nullptr;
                // Products of type "S" are the services. An invoice made up of them alone leaves
                // the list empty, so FGravaEntregaFutura records nothing and PGravaEntregaFutura
                // shows no message.
                if (!produto || produto->GetTipoprod() == QLatin1String("S"))
                    continue;
                TProdutoEntrega linha;
                linha.CodProd = produto->GetCodprod();
                linha.TipoEntrega = produto->GetTipoentrega();
                linha.Quantidade = item->GetQuantidade();
                linha.IdItem = item->GetIdItem();
                dados->Produtos.Adicionar(std::move(linha));
            }
        return dados;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao gerar dados da entrega") + QStringLiteral("\r\n")
                        + QStringLiteral("Motivo: ") + MensagemDe(e));
    }
}

void TExecucaoFatura::PGravaEntregaFutura()
{
    const TVendaNF& venda = *m_.Documento();
    // False means nothing was recorded, so the user is not told of a delivery. A database failure
    // comes as an exception and makes the whole run fail.
    if (!entregaFatura::FGravaEntregaFutura(FMontaDadosEntrega(venda), m_.Conexao()))
        return;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Os produtos desta nota fiscal foram inclusos no sistema de Controle de Entregas utilizando o "
                       "número de documento ")
        + venda.Numnf + QStringLiteral(" com data de entrega ") + formatoBR::data(venda.DtEmissao.date())
        + QStringLiteral("."));
}
