/*
 * Cancels the billing of an order or invoice in three stages: checks and questions, the run inside
 * a transaction, and follow-up after the commit. The keys, flags, loaded records, both connections
 * and step objects are reached through c_, so its fields have to be filled before the steps are
 * called. Within the run, local reversals come first and the outside parties last, because a
 * rollback cannot recall what an authority has already accepted. A small progress record tells the
 * failure path whether to roll back, on which connections, and which outside acceptances to log.
 * Voiding the number of a contingency invoice is a helper whose result decides between commit and
 * rollback.
 */
#include "sales/billingcancel/cancela_fatur.h"

#include "sales/billingcancel/banco_cancela_fatur.h"
#include "sales/billingcancel/caixa_cancela_fatur.h"
#include "sales/billingcancel/checagens_cancela_fatur.h"
#include "sales/billingcancel/creditos_cancela_fatur.h"
#include "sales/billingcancel/entrega_cancela_fatur.h"
#include "sales/billingcancel/estoque_cancela_fatur.h"
#include "sales/billingcancel/lotes_cancela_fatur.h"
#include "sales/billingcancel/nfe_cancela_fatur.h"
#include "sales/billingcancel/nfse_cancela_fatur.h"
#include "sales/billingcancel/notas_cancela_fatur.h"
#include "sales/billingcancel/numeracao_cancela_fatur.h"
#include "sales/billingcancel/passos_cancela_fatur.h"
#include "sales/billingcancel/pedido_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"
#include "sales/billingcancel/reservas_cancela_fatur.h"

#include "core/conexao/transacoes.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "model/fiscal/certificado/fuso_horario_bo.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "core/interface/impressao/impressora_padrao.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/negocio/auditoria.h"
#include "core/sessao/sessao_atual.h"
#include "model/estoque/entregas/funcoes_entregas.h"
#include "model/fiscal/notas/nfsaidc.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/auditoria_bo.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "rotinas/fiscal/configuracoes_fiscais.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Sent as the reason instead of the caller's Motivo when a contingency cancellation goes to the
// authority.
const QString kMotivoContingenciaCancelamento =
    u"NOTA FISCAL COM OPERACAO COMERCIAL CORRESPONDENTE REGISTRADA EM NF-E EMITIDA EM CONTINGENCIA"_s;

// Where the run stands, so that the failure path knows what to undo and
// what to tell.
struct TAndamentoCancelaFatur {
    // True from the moment the transactions are started until they are committed or rolled back.
    // The failure path rolls back only while this is set, so every exit that has already rolled
    // back must clear it first.
    bool transacaoAberta = false;
    bool conjunta = false;        // one transaction over both databases
    bool nfPropria = false;       // the invoice database's own transaction
    QStringList aceitosFora;      // outside parties that already accepted
};

}  // namespace

// Returns true only when the run was committed and the follow-up reached its end. False covers a
// refused check, a declined question and a failure, but it does not prove that nothing was
// written: an unsuccessful voiding and a failure in the separate A2 transaction both give false
// after the main commit. Only EMovanta failures of the run are turned into a message and false;
// other exceptions pass to the caller.
bool TCancelaFatur::FCancelaFaturamento(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido, const QString& NumNF, const QString& Serie,
                                        const QString& Motivo, const TOpcoesCancelaFaturamento& Opcoes)
{
    // --- preliminaries: nothing is written
    IImpressoraPadrao& impressora = Registro<IImpressoraPadrao>::exigido();
    if (!impressora.VerificarImpressoraPadrao(true, Serie == u"A" ? 4 : 0))
        return false;

    // May be null, hence the tests on it further down. It is filled along the way from the order
    // and the invoice and registered only at the very end, so a cancellation that fails leaves no
    // audit entry through this path.
    c_.Auditoria = c_.Passos().FCriaAuditoria(CodEmpresa, TipoPedido, CodPedido, NumNF, Serie, Motivo);
    if (Opcoes.PorNota && c_.Auditoria)
        c_.Auditoria->Tipodocumentopedido = tdNF;

    // The checks and steps work on this shared state, so the keys are stored before the first of
    // them is called. ModoErro starts at 0; a value of 1 at failure time selects the shorter error
    // message.
    c_.ModoErro = 0;
    c_.CodEmpresa = CodEmpresa;
    c_.TipoPedido = TipoPedido;
    c_.CodPedido = CodPedido;
    c_.NumNF = NumNF;
    c_.Serie = Serie;
    c_.Motivo = Motivo;
    c_.FaturamentoIncompleto = Opcoes.FaturamentoIncompleto;
    c_.UsaDAV = TParametrosBO::get(c_.Conexao)->RetornaParaDivEmp(CodEmpresa, u"UTILIZADAV"_s)->GetCampoInteger() == 1;
    const QString filial = sessaoAtual::codigoFilial();
    if (!NumNF.isEmpty() && !Serie.isEmpty())
        c_.NFMultiSeries = c_.Notas().FNotaMultiSeries(NumNF, Serie);
    c_.Filial = TFiliaisDao(c_.Conexao).Busca(CodEmpresa);

    if (!c_.Checagens().FValidaCancelamento(Opcoes.SemPermissao, Opcoes.LiquidaAVista, Opcoes.Contingencia))
        return false;

    // The conditions run from cheap to costly, and the column test has to precede the lookup so
    // that the lookup runs only where PEDIDOC has ID_DAVPV. Declining the question ends the call
    // before anything is written.
    if (Opcoes.PreVenda && TipoPedido != u"55"
        && c_.ConexaoNF->ColunasDaTabela(u"PEDIDOC"_s).contains(u"ID_DAVPV"_s)
        && TVerificaUtilizacaoDoDAV::PedidoImportadoDeDAV(c_.ConexaoNF, CodEmpresa, CodPedido)) {
        c_.Log(u"Validando pre-venda importada pela nota"_s);
        if (!TMessageUtil::Perguntar(u"Essa nota foi gerada através de uma Pré-venda importada. \rAo cancelar o "
                                     u"faturamento, a nota será excluída.\rDeseja continuar?"_s))
            return false;
    }

    // The customer of the document, for the supplier-credit check: that of
    // the order header or of the invoice.
    c_.Pedido.reset();
    // The order and its items are cleared together because the code below fills them only when a
    // qualifying order is found; otherwise data of an earlier call could remain in c_.
    c_.ItensPedido.reset();
    if (!TipoPedido.isEmpty() || !CodPedido.isEmpty()) {
        std::unique_ptr<TPedidoc> pedido =
            TPedidocDaoImpl(c_.ConexaoNF).RetornaPedido(CodEmpresa.trimmed(), TipoPedido.trimmed(), CodPedido.trimmed(), false);
        // An order marked "X" is treated as not found. The customer and operation then come from
        // the invoice, and the run skips the two accounting deletions that need an order.
        if (pedido && pedido->GetFaturado().trimmed() != u"X")
            c_.Pedido = std::move(pedido);
    }
    // Looked up under the session's branch, not under CodEmpresa. It stays null when no invoice
    // number was given, and then neither customer nor operation is taken from it.
    std::shared_ptr<TNfsaidc> nota;
    if (!NumNF.isEmpty())
        nota = TNfsaidcDao(c_.ConexaoNF).Busca(filial, NumNF, Serie, false);
    if (c_.Pedido) {
        c_.CodCliente = c_.Pedido->GetCodcliente();
        c_.CodOper = c_.Pedido->GetCodoper();
        // COALESCE makes a null CANCELADO count as 'N', so rows that never had the flag written
        // are loaded along with those explicitly not cancelled.
        TCondicaoSQL itens(u"CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND CODPEDIDO = :CODPEDIDO AND "
                           u"TIPOPEDIDO = :TIPOPEDIDO AND COALESCE(CANCELADO, 'N') = 'N'"_s,
                           {{u"CODEMPRESA"_s, c_.Pedido->GetCodempresa()},
                            {u"CODCLIENTE"_s, c_.Pedido->GetCodcliente()},
                            {u"CODPEDIDO"_s, c_.Pedido->GetCodpedido()},
                            {u"TIPOPEDIDO"_s, c_.Pedido->GetTipopedido()}});
        c_.ItensPedido = TPedidoiDaoImpl(c_.ConexaoNF).RetornaItens(itens);
        if (c_.Auditoria) {
            c_.Auditoria->Codvendedor = c_.Pedido->GetCodvendedor();
            c_.Auditoria->Datafaturamento = c_.Pedido->GetDatafatura();
            c_.Auditoria->Codempresaimportado = c_.Pedido->GetCodEmpresaImportado();
            c_.Auditoria->Tipopedidoimportado = c_.Pedido->GetTipopedidoimportado();
            c_.Auditoria->Codpedidoimportado = c_.Pedido->GetCodpedidoimportado();
            c_.Auditoria->Valor = c_.Pedido->GetTotalpedido();
            c_.Auditoria->Codcliente = c_.Pedido->GetCodcliente();
        }
    } else if (nota) {
        c_.CodCliente = nota->GetCodcliente();
        c_.CodOper = nota->GetCodoper();
    }

    // The answer steers the run: 2 means the credit has already been used and blocks the
    // cancellation, 1 means the credit is deleted later inside the transaction, and other values
    // need no action. It needs CodCliente, so it comes after the order and invoice lookups.
    const int situacaoCredito = TCreditoFornecedorController::get()->VerificaCreditoNotaFiscal(
        filial, TipoPedido, c_.CodCliente, CodPedido);
    if (situacaoCredito == 2) {
        TMessageUtil::MostrarAlerta(
            u"Atenção. O crédito gerado ao fornecedor vinculado a esta nota já foi utilizado e, portanto, o "
            u"cancelamento não poderá ser efetuado.\rCrédito aproveitado pelo(s) seguinte(s) documento(s): \r"_s
            + c_.Passos().PRetornaDocsCreditoFornecedor(filial, TipoPedido, CodPedido, c_.CodCliente));
        return false;
    }
    const bool excluiCreditoFornecedor = situacaoCredito == 1;

    // The invoice has the last word over the order for seller, value, customer and billing date.
    // With an order total of 100 and an invoice total of 110, the audit ends up with 110. Without
    // PorNota the invoice is searched by the order's keys, since the caller may have given no
    // number.
    if (c_.Auditoria) {
        std::shared_ptr<TNfsaidc> n;
        if (!Opcoes.PorNota) {
            const TCondicaoSQL porPedido(u"CODEMPRESA = :CODEMPRESA AND CODPEDIDO = :CODPEDIDO AND "
                                         u"TIPOPEDIDO = :TIPOPEDIDO"_s,
                                         {{u"CODEMPRESA"_s, filial},
                                          {u"CODPEDIDO"_s, CodPedido},
                                          {u"TIPOPEDIDO"_s, TipoPedido}});
            n = TNfsaidcDao(c_.ConexaoNF).BuscaPorFiltro(porPedido, false);
        } else {
            n = nota;
        }
        if (n) {
            c_.Auditoria->Codvendedor = n->GetCodvendedor();
            c_.Auditoria->Valor = n->GetTotalnf();
            c_.Auditoria->Codcliente = n->GetCodcliente();
            c_.Auditoria->Numnf = n->GetNumnf();
            c_.Auditoria->Serie = n->GetSerie();
            c_.Auditoria->Datafaturamento = n->GetDt_emissao();
        }
    }

    c_.Operacao = TParametrosBO::get(c_.Conexao)->BuscaCdoperc(c_.CodOper);
    // An operation that is not found leaves the code taken from the order or invoice, and
    // tpOperacao below is then empty.
    c_.CodOper = c_.Operacao ? c_.Operacao->GetCodoper() : c_.CodOper;
    c_.Cliente = TClienteDao(c_.Conexao).RetornaCliente(c_.CodCliente);

    // Which electronic documents this cancellation undoes with their
    // authorities.
    c_.UsaNFe = configuracoesFiscais::FUtilizaNFe(c_.Conexao);
    c_.UsaNFSe = configuracoesFiscais::FUtilizaNFSe(c_.Conexao);
    c_.Log(u"Verificando se é cancelamento de nfs-e"_s);
    QString pedidoServico, serieServico;
    if (c_.UsaNFSe)
        c_.Passos().PRetornaNotaServico(c_.Conexao, CodEmpresa, NumNF, c_.Serie, pedidoServico, serieServico);
    const QString tpOperacao = c_.Operacao ? c_.Operacao->GetTpoperacao() : QString();
    const bool servicoAchado = !pedidoServico.isEmpty();
    // With both document kinds in use, the operation type separates them unless a service invoice
    // was found. Type "1" leaves only NFS-e, type "4" leaves both, and type "2" leaves only NF-e.
    // A service invoice that was found keeps NFS-e on whatever the type, though type "1" still
    // turns NF-e off.
    if (c_.UsaNFe && c_.UsaNFSe) {
        c_.UsaNFe = tpOperacao != u"1";
        if (!servicoAchado)
            c_.UsaNFSe = tpOperacao == u"1" || tpOperacao == u"4";
    } else if (!servicoAchado) {
        // With at most one kind in use, NF-e keeps its setting and NFS-e survives only for types
        // "1" and "4".
        c_.UsaNFSe = c_.UsaNFSe && (tpOperacao == u"1" || tpOperacao == u"4");
    }
    if (c_.UsaNFe || c_.UsaNFSe) {
        c_.Passos().PAtualizaArquivosNFe();
        // From here on c_.Serie can differ from the Serie argument, which stays empty. Later
        // steps, logs and messages therefore use c_.Serie.
        if (c_.Serie.isEmpty())
            c_.Serie = c_.Checagens().PRetornaSerieUltimaNF(filial, TipoPedido, CodPedido);
        // Series "D" switches both kinds off, which also disables the NFS-e and NF-e cancellations
        // in the run and the synchronization after it. The test follows the lookup above so that a
        // series found there counts too.
        if (c_.Serie == u"D") {
            c_.UsaNFe = false;
            c_.UsaNFSe = false;
        }
    }
    c_.Passos().PRetornaDocumento(c_.TipoDocto, c_.CodDocto);
    {
        const std::shared_ptr<const TParanfe> paranfe = TParametrosBO::get(c_.Conexao)->RetornaParanfe(CodEmpresa);
        c_.NFServFormCont = paranfe && paranfe->GetNfservformcont() == u"S";
    }

    // Every question of the steps is asked now: none waits inside the run.
    c_.Checagens().PerguntarAntes();
    // A dialog opened inside the run would keep the transaction open for as long as the user took
    // to answer.
    c_.PedidoPasso().PerguntarAntes();
    c_.Notas().PerguntarAntes(Opcoes.PorNota, Opcoes.Contingencia);

    const std::shared_ptr<const TParafat> parafat = TParametrosBO::get(c_.Conexao)->RetornaParafat();
    const bool usaControleEntrega = parafat && parafat->GetUtilizacontroleentrega() == u"S";

    // --- the run: one transaction over both databases
    TAndamentoCancelaFatur andamento;
    // Both flags carry a result of the run past the commit: the first turns the return value into
    // false, the second stops the NF-e cancellations from being sent again.
    bool inutilizacaoFalhou = false;
    bool nfeCanceladaNaExecucao = false;
    try {
        // There are three cases. Separate databases with no transaction on the invoice connection
        // share a joint one; separate databases with one already running there get a
        // PIniciaTransacao on each connection; a single database needs only the first call. At
        // most one of conjunta and nfPropria is set, and either makes later commits and rollbacks
        // include ConexaoNF.
        if (c_.BancoNFSeparado() && !c_.ConexaoNF->InTransaction()) {
            // One two-phase transaction over both databases; under a caller's
            // running transaction, the invoice database joins that one, and
            // the caller's commit keeps both.
            if (c_.Conexao->InTransaction())
                c_.Conexao->JuntarTransacaoConjunta(*c_.ConexaoNF);
            else
                c_.Conexao->IniciarTransacaoConjunta(*c_.ConexaoNF);
            andamento.conjunta = true;
        } else {
            PIniciaTransacao(c_.Conexao, 1);
            if (c_.BancoNFSeparado()) {
                PIniciaTransacao(c_.ConexaoNF, 1);
                andamento.nfPropria = true;
            }
        }
        andamento.transacaoAberta = true;

        if (!CodPedido.isEmpty() && !TipoPedido.isEmpty()
            && usaControleEntrega
            && !entregas::FLiberaEntregaDocumento(CodPedido, TipoPedido, CodEmpresa, c_.Conexao)) {
            // The rollback comes before the alert so that no transaction stays open behind the
            // dialog, and the flag is cleared so that a later exception would not roll back again.
            PCancelaTransacao(c_.Conexao, 1);
            if (andamento.nfPropria || andamento.conjunta)
                PCancelaTransacao(c_.ConexaoNF, 1);
            andamento.transacaoAberta = false;
            TMessageUtil::MostrarAlerta(
                u"O documento não poderá ser cancelado pois existem itens já retirados ou em transporte."_s);
            return false;
        }

        if (c_.Pedido) {
            c_.Notas().PExcluiLancamentosContabeis(*c_.Pedido);
            c_.Notas().PExcluiContabilizacaoFutura(*c_.Pedido);
        }
        c_.Log(u"Cancelando contas a receber"_s);
        c_.Receber().PCancelaContasReceber(Opcoes.Regerar);
        c_.Lotes().PEstornaAbastecimentos();
        c_.Passos().PExcluiNfeCupom();
        if (Opcoes.RetornaNumeracao)
            c_.Numeracao().PDevolveNumeroNF(CodEmpresa, TipoPedido, CodPedido, NumNF, c_.Serie);
        if (excluiCreditoFornecedor)
            TCreditoFornecedorController::get()->ExcluiCreditoNotaFiscal(c_.Conexao, CodEmpresa, c_.CodCliente,
                                                                         CodPedido, TipoPedido);
        c_.Log(u"Cancelando NFSAIDC"_s);
        bool vinculos = false;
        // The vinculos variable passed here is handed on to PExcluiVinculosNF further down, so
        // this call has to stay ahead of that one.
        c_.Notas().PCancelaNFSaida(vinculos, Opcoes.PreVenda, Opcoes.RetornaNumeracao || Opcoes.OpcaoNota,
                                   Opcoes.PorNota, Opcoes.OpcaoNota2, Opcoes.Contingencia);
        c_.Log(u"Cancelando Pedido 51"_s);
        c_.Estoque().PEstornaEstoqueNF();
        c_.Estoque().PEstornaEstoquePedido();
        c_.Lotes().PEstornaLotesNFCE();
        if (TVerificaUtilizacaoDoDAV::PedidoEhDAV(c_.ConexaoNF, CodEmpresa, TipoPedido, CodPedido, false)) {
            c_.Log(u"Cancelando reserva"_s);
            c_.Passos().PCancelaReservaDAV();
        }

        c_.Log(u"Inicio cancelamento financeiro"_s);
        c_.Creditos().PEstornaDevolucaoCompra();
        c_.Caixa().PEstornaCaixa(false);
        c_.Caixa().PEstornaCaixa(Opcoes.PreVenda);
        c_.Banco().PRegeraBancoPagamentoDigital();
        c_.Banco().PEstornaMovimentoBancario();
        c_.Caixa().PRegeraCaixaOrigem();
        c_.Creditos().PEstornaChequesTerceiros();
        c_.Creditos().PEstornaCreditos(Opcoes.PorNota);
        c_.Caixa().PEstornaFinanciamento();
        c_.Log(u"Fim cancelamento financeiro"_s);

        c_.PedidoPasso().PRestauraPedido(Opcoes.PreVenda);
        c_.Log(u"Cancelando pedido"_s);
        c_.Reservas().PRestauraOrcamento();
        c_.Passos().PLimpaPedidoExportadoOrcamento();
        c_.Entrega().PRetiraControleEntrega();
        // The document key is the type followed directly by the order code: type "51" and order
        // "000123" give "51000123".
        c_.Passos().PCancelaControleEntrega(CodEmpresa, TipoPedido + CodPedido);
        c_.Passos().PExcluiPedidoPreVendaEntrega();
        c_.Passos().PExcluiEnceFat();
        c_.Log(u"Cancelando ENCEFAT"_s);
        c_.Passos().PExcluiConvenioVariosPedidos(Opcoes.PorNota, CodEmpresa, c_.TipoDocto, c_.CodDocto, NumNF,
                                                 c_.Serie);
        c_.Passos().PExcluiPedidoEstorno(CodEmpresa, TipoPedido, CodPedido);
        c_.Entrega().PExcluiVinculosNF(vinculos);
        if (TipoPedido == u"55") {
            c_.Passos().FExcluiLiberacoes(c_.Conexao, CodEmpresa, TipoPedido, CodPedido);
            if (c_.UsaDAV)
                c_.Passos().FExcluiDocumentoKit(CodEmpresa, TipoPedido, CodPedido);
        }
        if (configuracoesFiscais::FUtilizaREDF(c_.Conexao))
            c_.Passos().PGravaMotivoREDF(CodEmpresa, TipoPedido, CodPedido, Motivo);

        // --- the outside parties, after every local step: the city, the
        // state authority, the payment providers; then the commit.
        if (c_.UsaNFSe) {
            // Local copies, so nothing the call does to its arguments reaches c_.Serie, which is
            // still needed below.
            QString empresa = CodEmpresa, numero = NumNF, serie = c_.Serie;
            c_.NFSe().PCancelaNFSe(empresa, numero, serie, pedidoServico, serieServico, Motivo);
            // Added only after the call has returned. A refusal that throws leaves the document
            // out, so the failure log names only what was accepted.
            andamento.aceitosFora << u"NFS-e %1/%2"_s.arg(NumNF, c_.Serie);
        }
        if (c_.UsaNFe && (TipoPedido == u"51" || Opcoes.PorNota) && c_.Notas().TemNotas() && Opcoes.PreVenda
            && Opcoes.SemPermissao && !Opcoes.Contingencia) {
            c_.NFe().PCancelaNFe(CodEmpresa, Motivo);
            andamento.aceitosFora << u"NF-e %1/%2"_s.arg(NumNF, c_.Serie);
            nfeCanceladaNaExecucao = true;
        }
        if (Opcoes.Contingencia) {
            // A contingency invoice is either cancelled at the authority or has its number voided.
            // The voiding has three outcomes: false rolls everything back here, true with
            // inutilizacaoFalhou set commits but makes this method return false after the commit,
            // and plain true continues normally.
            if (Opcoes.CancelaNaSefaz) {
                c_.NFe().PCancelaNFe(CodEmpresa, kMotivoContingenciaCancelamento);
                andamento.aceitosFora << u"NF-e %1/%2"_s.arg(NumNF, c_.Serie);
            } else if (!PInutilizaContingencia(inutilizacaoFalhou)) {
                // Refused for good: the voiding is listed and nothing stays.
                PCancelaTransacao(c_.Conexao, 1);
                if (andamento.nfPropria || andamento.conjunta)
                    PCancelaTransacao(c_.ConexaoNF, 1);
                andamento.transacaoAberta = false;
                return false;
            }
        }
        c_.Banco().PDevolvePagamentosDigitais();

        PConfirmaTransacao(c_.Conexao, 1);
        if (andamento.nfPropria || andamento.conjunta)
            PConfirmaTransacao(c_.ConexaoNF, 1);
        // Cleared only after both commits. If either throws, the failure path still attempts a
        // rollback on each connection involved.
        andamento.transacaoAberta = false;

        // The PAF-ECF register of the pre-sale, in a transaction of its own.
        PIniciaTransacao(c_.Conexao, 1);
        // The cancellation is already committed at this point. A failure undoes only this small
        // transaction; the rethrown error, if an EMovanta, reaches the handler below, which finds
        // transacaoAberta false and leaves the main commit alone.
        try {
            c_.Passos().PEstornaRegistroA2();
            PConfirmaTransacao(c_.Conexao, 1);
        } catch (...) {
            PCancelaTransacao(c_.Conexao, 1);
            throw;
        }
    } catch (const EMovanta& e) {
        // The program's own failures and the database's; anything else is
        // not ours to handle.
        const QString texto = e.Message();
        if (!andamento.aceitosFora.isEmpty() && !andamento.transacaoAberta)
            c_.Log(u"Cancelamento aceito fora do sistema (%1), mas a gravação local falhou: %2"_s.arg(
                andamento.aceitosFora.join(u", "_s), texto));
        if (andamento.transacaoAberta) {
            // Each rollback has its own try, so a failure on the main connection does not keep the
            // invoice connection from being rolled back, and the user still sees the original
            // error instead of one from the clean-up.
            try {
                PCancelaTransacao(c_.Conexao, 1);
            } catch (...) {
            }
            try {
                if (andamento.nfPropria || andamento.conjunta)
                    PCancelaTransacao(c_.ConexaoNF, 1);
            } catch (...) {
            }
            // The local data is back to its former state while the outside party holds the
            // document as cancelled, so the log names the documents on which the two now differ.
            if (!andamento.aceitosFora.isEmpty())
                c_.Log(u"Cancelamento aceito fora do sistema (%1), mas a gravação local foi desfeita: %2"_s.arg(
                    andamento.aceitosFora.join(u", "_s), texto));
        }
        if (!NumNF.trimmed().isEmpty() && !c_.Serie.trimmed().isEmpty()) {
            // Kept whatever becomes of the run.
            try {
                // Written in a transaction of its own because the run's has just been undone. The
                // key joins branch, number and series: "01", "000123" and "1" give "010001231". An
                // error while logging is swallowed so that the message about the real failure
                // still appears.
                c_.Conexao->ExecutarEmTransacaoPropria([&] {
                    PGravaMovLog(c_.Conexao, u"CANCFAT"_s, filial + NumNF + c_.Serie, QString(),
                                 u"Ocorreu um erro ao fazer o cancelamento da nota: "_s + NumNF + u"/"_s + c_.Serie);
                });
            } catch (const std::exception&) {
            }
        }
        // This combination goes to the inconsistency list and opens no alert here. The advice
        // about a reversal invoice is added when the error text contains 220 or 510; otherwise the
        // entry ends with the error itself.
        if (Opcoes.Contingencia && Opcoes.CancelaNaSefaz) {
            const QString conselho =
                texto.contains(u"220"_s) || texto.contains(u"510"_s)
                    ? u"Nos casos em que o prazo de cancelamento da NF-e estiver expirado orienta-se fazer uma nota "
                      u"de estorno para que sejam acertadas as questões fiscais."_s
                    : QString();
            listaInconsistencias::Adicionar(
                NumNF + u"/"_s + c_.Serie, u"Não foi possível realizar o cancelamento da NF-e automaticamente."_s,
                u"A Nota Fiscal, teve a operação comercial \rcorrespondente registrada em NF-e emitida em "
                u"contingência.\r\r"_s
                    + texto + u"\r"_s + conselho,
                {}, 2);
        } else if (c_.ModoErro == 1) {
            TMessageUtil::MostrarAlerta(texto + u"\r"_s + u"A operação será cancelada."_s);
        } else {
            TMessageUtil::MostrarAlerta(u"Ocorreu um erro durante o cancelamento do faturamento:\r"_s + texto
                                        + u"\r"_s + u"A operação será cancelada."_s);
        }
        return false;
    }

    // --- after the commit
    if (inutilizacaoFalhou)
        return false;
    // The cancellations still to send: none when the run already had the
    // authority register them.
    if (c_.UsaNFe && (TipoPedido == u"51" || Opcoes.PorNota) && c_.Notas().TemNotas() && Opcoes.PreVenda
        && Opcoes.SemPermissao && !nfeCanceladaNaExecucao) {
        // The two lists run in parallel, number i belonging to series i, and the loop stops at the
        // shorter one. A non-empty reply is shown to the user but does not change the result,
        // since the cancellation is already committed.
        const QStringList& numeros = c_.Notas().NumerosNFe();
        const QStringList& series = c_.Notas().SeriesNFe();
        for (int i = 0; i < numeros.size() && i < series.size(); ++i) {
            const QString mensagem = c_.NFe().PEnviaCancelamentoNFe(CodEmpresa, numeros[i].trimmed(),
                                                                    series[i].trimmed());
            if (!mensagem.isEmpty())
                TMessageUtil::MostrarInformacao(mensagem);
        }
    }
    if (c_.UsaNFe || c_.UsaNFSe)
        c_.Passos().PIniciaSincronizacaoNFe();
    try {
        c_.NFSe().PEnviaEmailsPendentes();
    } catch (const std::exception& e) {
        // The cancellation stands; only the taker's e-mail did not go.
        TMessageUtil::MostrarAlerta(MensagemDe(e));
    }

    if (c_.Auditoria) {
        // Falls back to the caller's number when no invoice lookup supplied one, with the series
        // that may have been determined during the call.
        if (c_.Auditoria->Numnf.isEmpty() && !NumNF.isEmpty()) {
            c_.Auditoria->Numnf = NumNF;
            c_.Auditoria->Serie = c_.Serie;
        }
        c_.Auditoria->Acao = Opcoes.AcaoCancelamento ? TAuditoria::taCancelamento : TAuditoria::taCancelamentoSistema;
        const QString tipo = c_.Auditoria->Tipopedido.trimmed();
        // Type "55" is tested first and so outranks PorNota: a "55" document cancelled by invoice
        // loses the tdNF set at the start and becomes tdDAVNaoFiscal or tdPDV. Types matching
        // neither branch keep the value they already had.
        if (tipo == u"55")
            c_.Auditoria->Tipodocumentopedido = c_.UsaDAV ? tdDAVNaoFiscal : tdPDV;
        else if (tipo == u"51" || Opcoes.PorNota)
            c_.Auditoria->Tipodocumentopedido = tdNF;
        TAuditoriaBO::get()->RegistraAuditoria(c_.Auditoria.get());
    }
    return true;
}

// Voids the number of the invoice in c_ and reports through two channels. A false return asks the
// caller to roll back; Falhou with a true return asks it to commit and then report failure. Falhou
// is only ever set here, never cleared, so the caller must pass it in as false.
bool TCancelaFatur::PInutilizaContingencia(bool& Falhou)
{
    const QString justificativa = u"NF-E NAO CONSTA NA BASE DE DADOS DA SEFAZ"_s;
    QString fuso;
    // The service status is queried only when no time zone is returned for the day. Its message is
    // not read, so the voiding is attempted whatever the query answers.
    if (TFusoHorarioBO::getInstancia(c_.Conexao)->RetornaFusoHorarioDoDia(fuso).isEmpty()) {
        QString mensagemStatus;
        TClassGerarXmlNfe::PConsultaStatusServico(c_.Conexao, {}, c_.CodEmpresa, {}, mensagemStatus);
    }
    // The conversion drops padding, so "000123" becomes "123". The same value is passed as both
    // ends of the range, which limits the voiding to this one number.
    const QString numero = QString::number(c_.NumNF.trimmed().toLongLong());
    QString mensagem, envio, retorno, status, cstat;
    const bool respondida = TClassGerarXmlNfe::FInutilizaNumeracao(
        c_.Conexao, c_.CodEmpresa, numero, numero, relogio::hoje().toString(u"yyyy"_s), c_.Serie, justificativa,
        mensagem, envio, retorno, status, cstat);
    if (!respondida) {
        // No answer: the number was not voided, which the caller is told
        // by a false result; the undone billing is kept.
        c_.Log(u"Inutilização da NF %1/%2 sem resposta: %3"_s.arg(c_.NumNF, c_.Serie, mensagem));
        Falhou = true;
        return true;
    }
    // A rejection counts here only when it comes with a message. Codes 563 and 241 return true
    // without a list entry, so the local cancellation is committed; other codes are listed and
    // return false, which makes the caller roll back.
    if (status == u"R" && !mensagem.isEmpty()) {
        Falhou = true;
        if (cstat == u"563" || cstat == u"241")
            return true;
        listaInconsistencias::Adicionar(
            c_.NumNF + u"/"_s + c_.Serie, u"Não foi possível realizar a inutilização da numeração automaticamente."_s,
            u"A Nota Fiscal "_s + c_.NumNF + u" série "_s + c_.Serie + u", teve a operação comercial "_s + u"\r"_s
                + u"correspondente registrada em NF-e emitida em contingência."_s + u"\r"_s
                + u"Não foi possível realizar a inutilização da numeração automaticamente."_s + u"\r\r"_s + mensagem
                + u"\r"_s + u"\r"_s + u"Consulte a NF-e para efetuar a adequação da nota fiscal."_s,
            {}, 2);
        return false;
    }
    // Only status "A" is recorded, and this happens while the caller's transaction is still open.
    // Any other status that gets this far returns true with nothing recorded and Falhou unchanged.
    if (status == u"A")
        c_.Numeracao().PGravaInutilizacao(envio, retorno, status, c_.NumNF, c_.Serie, c_.CodEmpresa, justificativa);
    return true;
}
