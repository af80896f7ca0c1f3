/*
 * Holds the single steps that a billing cancellation is made of: finding the document behind the
 * money rows, deleting or reversing what the billing wrote, and preparing the audit record. The
 * steps read the order, invoice and document keys from the shared context, and several of them
 * take their connection from it. Most can stand alone, but two are tied by state: PExcluiEnceFat
 * keeps the payment summary before deleting it, and PEstornaRegistroA2 later subtracts those
 * amounts from register A2. Several steps pass their failures through pedidos::FalhaComPrefixo,
 * some with a text of their own in front.
 */
#include "sales/billingcancel/passos_cancela_fatur.h"

#include "core/log/log_arquivo.h"

#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "sales/billingcancel/receber_cancela_fatur.h"
#include "core/conexao/conexao.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/negocio/auditoria.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/notas/complnfredf_dao.h"
#include "model/fiscal/pdv/ecf_registroa2_dao.h"
#include "model/fiscal/pdv/nfe_cupom_dao.h"
#include "model/pagamentos/fechamento/convencefatvarped_dao.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/formas/forma_pagamento_movanta_dao.h"
#include "model/pedidos/devolucoes/pedidoestorno_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/kits/documentokit_dao.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_controller.h"
#include "model/pedidos/parceiros/fornecedores/credito_fornecedor_dao.h"
#include "model/pedidos/pedido/orcamentos/orccabe_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "model/pedidos/servicos/liberacoes_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "nfe/sync/thread_sincronizacao_nfe.h"
#include "nfse/support/atualizar_nfe.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"

#include <cmath>

namespace {

// Document type of an invoice that covers several orders. Its document code is the invoice number
// in the first 8 characters followed by the series in the next 2, and not an order code.
const QString kPassosVariosPedidos = QStringLiteral("VP");

// Register A2 keeps cents: what is left after a subtraction is compared in
// them, so that a row taken back to the cent is deleted.
double passosEmCentavos(double Valor)
{
    // Binary doubles leave residues: a stored 0.1 + 0.2 less 0.3 is slightly above zero, and
    // rounding to cents turns it into 0, so the row counts as used up.
    return std::round(Valor * 100.0) / 100.0;
}

}  // namespace

TPassosCancelaFatur::TPassosCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TPassosCancelaFatur::~TPassosCancelaFatur() = default;

// Fills an audit record and hands it to the caller, who owns it; nothing is saved here. The result
// is null when there is no parameter record or when it has cancellation auditing switched off, so
// callers must test it before use.
std::unique_ptr<TAuditoria> TPassosCancelaFatur::FCriaAuditoria(const QString& CodEmpresa, const QString& TipoPedido,
                                                                const QString& CodPedido, const QString& NumNF,
                                                                const QString& Serie, const QString& Motivo)
{
    const auto cadastro = TParametrosBO::get(c_.Conexao)->RetornaParacad();
    if (!cadastro || !cadastro->GetAuditoriaCancelamento())
        return nullptr;
    auto auditoria = std::make_unique<TAuditoria>();
    auditoria->Codempresa = CodEmpresa;
    auditoria->Codempresapedido = CodEmpresa;
    auditoria->Tipopedido = TipoPedido;
    auditoria->Codpedido = CodPedido;
    auditoria->Numnf = NumNF;
    auditoria->Serie = Serie;
    auditoria->Motivo = Motivo;
    auditoria->Acao = TAuditoria::taCancelamentoSistema;
    auditoria->Tipo = TAuditoria::taPedido;
    const QString usuario = sessaoAtual::nomeUsuario();
    auditoria->Usuario = usuario;
    // The logged user stands as executor, requester and approver alike.
    auditoria->Usuariosolicitante = usuario;
    auditoria->Usuarioalcada = usuario;
    // Day and time are kept apart: Data holds midnight of the current day and Hora the clock time
    // as text.
    auditoria->Data = relogio::hoje().startOfDay();
    auditoria->Hora = relogio::agora().toString(QStringLiteral("hh:mm:ss"));
    auditoria->Sistema = ValoresLogin().CodigoSistema;
    return auditoria;
}

// Yields the type and code under which the money rows are stored. A run by order uses the order
// itself; a blank order code means a run by invoice, and the code is then built from an invoice.
void TPassosCancelaFatur::PRetornaDocumento(QString& TipoDocto, QString& CodDocto)
{
    TipoDocto = c_.TipoPedido;
    CodDocto = c_.CodPedido;
    if (!CodDocto.trimmed().isEmpty())
        return;
    // A run by invoice: the money rows hang on the invoice of several
    // orders that holds it, or on the first invoice of its order.
    TipoDocto = kPassosVariosPedidos;
    const QString origem = c_.Receber().PRetornaDocOrigemNFVP(c_.NumNF, c_.Serie, c_.CodEmpresa);
    if (!origem.trimmed().isEmpty()) {
        // The origin carries a two-character prefix, which is dropped: "VP00012345A1" would become
        // "00012345A1".
        CodDocto = origem.mid(2).trimmed();
        return;
    }
    QString primeira;
    c_.Receber().FRetornaPrimeiraNFPedido(c_.NumNF, c_.Serie, primeira);
    // Number and series are joined without a separator, the layout that lerResumoPagamento cuts
    // apart again by position.
    CodDocto = primeira + c_.Serie;
}

// Builds one line of text listing where the credit of this document was used. A blank key part
// gives an empty list without a query, and each use ends with the " /  " separator, the last one
// included.
QString TPassosCancelaFatur::PRetornaDocsCreditoFornecedor(const QString& CodEmpresa, const QString& TipoPedido,
                                                           const QString& CodPedido, const QString& CodCliente)
{
    QString lista;
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return lista;
    try {
        std::optional<QString> fornecedor;
        if (!CodCliente.trimmed().isEmpty()) {
            // The optional stays unset when no customer is given. Once a customer is given it is
            // set, even if the lookup leaves the string empty, so the query can tell the two cases
            // apart.
            fornecedor.emplace();
            TCreditoFornecedorController::get()->RetornaFornecedorDoCliente(CodCliente, *fornecedor);
        }
        const auto usos = TCreditoFornecedorDao(c_.Conexao)
                              .UsosDoCreditoDaNota(CodEmpresa, TipoPedido, CodPedido, fornecedor);
        for (const auto& [documento, data] : usos)
            lista += QStringLiteral("Doc: ") + documento + QStringLiteral(" Dia: ")
                     + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" /  ");
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
    return lista;
}

// Goes from the given invoice to its first order, and from that order to its invoice in the
// branch's service series. Both outputs are emptied when there is none, so values from an earlier
// call do not linger.
void TPassosCancelaFatur::PRetornaNotaServico(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                              const QString& Serie, QString& CodPedidoServico, QString& SerieServico)
{
    QString serieServico =
        c_.PRetornaCampoFilial(QStringLiteral("FILIAIS"), QStringLiteral("SERIEFILIAISSERVICO"), CodEmpresa);
    if (serieServico.trimmed().isEmpty())
        serieServico = QStringLiteral("A");
    TConsultasCancelamentoPassos consultas(Conexao);
    const QString pedido = consultas.PrimeiroPedidoDaNota(CodEmpresa, NumNF, Serie);
    const auto servico = consultas.NotaDoPedidoNaSerie(CodEmpresa, pedido, serieServico);
    CodPedidoServico = servico ? servico->first : QString();
    SerieServico = servico ? servico->second : QString();
}

// True only when a last cancelled invoice exists for this order and customer and its complement is
// marked as denied.
bool TPassosCancelaFatur::FNotaDenegada(const QString& CodPedido, const QString& CodCliente, const QString& CodEmpresa)
{
    try {
        TConsultasCancelamentoPassos consultas(c_.Conexao);
        const QString ultima = consultas.UltimaNotaCancelada(CodEmpresa, CodPedido, CodCliente);
        return !ultima.isEmpty() && consultas.ComplementoDenegado(ultima);
    } catch (const std::exception& e) {
        // No value is returned after this call, so it has to leave by throwing; the same holds for
        // the other bool steps that end this way.
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TPassosCancelaFatur::PAtualizaArquivosNFe()
{
    // A refresh of the signer programs and schemas: where the installation
    // has no copy to refresh them from, those in place serve, and the
    // cancellation goes on.
    try {
        TAtualizarNFe(c_.Conexao, c_.CodEmpresa).AtualizarArquivos();
    } catch (const Exception& e) {
        GetLogArquivo()->Alerta(RemetenteLog("TCancelaFatur"),
                                QStringLiteral("Arquivos da NF-e não atualizados: ") + e.Message());
    }
}

void TPassosCancelaFatur::PIniciaSincronizacaoNFe()
{
    // The branch comes from the session and not from the context's CodEmpresa.
    FThreadTransmissaoNFeWSQVD()->IniciarSincronizacao(sessaoAtual::codigoFilial(), ValoresLogin().DataMovimento, 0);
}

void TPassosCancelaFatur::PExcluiNfeCupom()
{
    // The number is taken from the order's active invoice. When the order has none, the number the
    // run was started with is used; the series is the run's in both cases.
    QString numero = TConsultasCancelamentoPassos(c_.Conexao).NumeroNotaAtiva(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
    if (numero.trimmed().isEmpty())
        numero = c_.NumNF;
    TNFeCupomDao(c_.Conexao).ExcluiCuponsDaNota(c_.CodEmpresa, numero, c_.Serie);
}

// Goes from the order to its sale and releases the stock reserved for it. An order or a sale that
// is not found ends the step quietly, as there is no reservation to undo.
void TPassosCancelaFatur::PCancelaReservaDAV()
{
    TPedidocDaoImpl pedidos(c_.Conexao);
    std::shared_ptr<TPedidoc> pedido = pedidos.RetornaPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido, true);
    if (!pedido)
        return;
    TVendaBO vendas(c_.Conexao);
    const std::shared_ptr<TVenda> venda = vendas.ConsultaDAV(pedido, 9);
    if (!venda)
        return;
    TEstoqueBO(c_.Conexao).CancelaReserva(*venda);
}

void TPassosCancelaFatur::PLimpaPedidoExportadoOrcamento()
{
    const auto orcamento =
        TConsultasCancelamentoPassos(c_.Conexao).OrcamentoDoPedido(c_.CodEmpresa, c_.TipoPedido, c_.CodPedido);
    // The quotation is written to only when it still names an exported order, and it is addressed
    // by its own company and code, not by those of the order.
    if (orcamento && !orcamento->CodPedidoExp.trimmed().isEmpty())
        TOrccabeDaoImpl(c_.Conexao).LimpaPedidoExportado(orcamento->CodEmpresa, orcamento->CodOrc);
}

void TPassosCancelaFatur::PCancelaControleEntrega(const QString& CodEmpresa, const QString& Documento)
{
    // This test must stay ahead of the reversal: a returned item stops the cancellation before any
    // delivery item has been changed.
    if (TControleEntregasController::ExisteItemTrocaDevolvido(CodEmpresa, Documento, c_.Conexao))
        throw Exception(QString::fromUtf8(
            "Não é possível cancelar o faturamento desse pedido, pois existe controle de entrega com item devolvido "
            "para ele.\rDesfaça a devolução através da expedição interna para depois cancelar o faturamento."));
    // The items redistributed to the document go back to their deliveries.
    TControleEntregasController::EstornaItensTroca(CodEmpresa, Documento, true, c_.Conexao);
}

// Removes the order itself when it came from a delivery pre-sale; other orders are left alone. The
// check and both deletions use ConexaoNF, so they belong together on that connection rather than
// on Conexao.
void TPassosCancelaFatur::PExcluiPedidoPreVendaEntrega()
{
    try {
        const QString pedido = c_.CodDocto.left(8);
        if (!TConsultasCancelamentoPassos(c_.ConexaoNF).VeioDePreVendaEntrega(c_.CodEmpresa, c_.TipoDocto, pedido))
            return;
        // Items go before the header, so that a failure between the two does not leave items
        // without their order.
        TPedidoiDaoImpl(c_.ConexaoNF).ExcluiItens(c_.CodEmpresa, c_.TipoDocto, pedido);
        TPedidocDaoImpl(c_.ConexaoNF).ExcluiCabecalho(c_.CodEmpresa, c_.TipoDocto, pedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TPassosCancelaFatur::PExcluiEnceFat()
{
    // Register A2 is taken back after the commit, from the amounts of the
    // summary deleted here.
    resumoPagamento_ = lerResumoPagamento(c_.Conexao);
    // The flag is separate from the optional because a summary that was looked for and not found
    // also counts as kept. Without it PEstornaRegistroA2 would read again after the rows are gone.
    resumoGuardado_ = true;
    // An order's closing rows are deleted by document, while those of a several-orders invoice are
    // addressed by series and number.
    if (c_.TipoDocto != kPassosVariosPedidos)
        TEncefatDao(c_.Conexao).ExcluiDoPedido(c_.CodEmpresa, c_.TipoDocto, c_.CodDocto);
    else
        TFormaPagamentoMovantaDAO(c_.Conexao).ExcluiEncerramentoVariosPedidos(c_.CodEmpresa, c_.Serie, c_.NumNF);
}

void TPassosCancelaFatur::PExcluiConvenioVariosPedidos(bool PorNota, const QString& CodEmpresa,
                                                       const QString& TipoDocto, const QString& CodDocto,
                                                       const QString& NumNF, const QString& Serie)
{
    Q_UNUSED(CodDocto);
    // Agreement rows of this kind exist only for a several-orders invoice cancelled by invoice.
    // The key parts are tested too, so the deletion never runs with a blank one.
    if (!PorNota || TipoDocto.trimmed() != kPassosVariosPedidos || NumNF.trimmed().isEmpty()
        || Serie.trimmed().isEmpty() || CodEmpresa.trimmed().isEmpty())
        return;
    try {
        TConvencefatvarpedDAO(c_.Conexao).Excluir(CodEmpresa, NumNF, Serie);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QString::fromUtf8("Houve um problema ao excluir os dados de convênio.\r"), e);
    }
}

void TPassosCancelaFatur::PExcluiPedidoEstorno(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido)
{
    TPedidoestornoDAO(c_.Conexao).Exclui(CodEmpresa, TipoPedido, CodPedido);
}

bool TPassosCancelaFatur::FExcluiLiberacoes(TSQLConnection* Conexao, const QString& CodEmpresa,
                                            const QString& TipoPedido, const QString& CodPedido)
{
    try {
        return TLiberacoesDao(Conexao).ExcluiLiberacoes(CodEmpresa, CodPedido, TipoPedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

bool TPassosCancelaFatur::FExcluiDocumentoKit(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    // A blank key part returns false without touching the table, so false does not mean that a
    // deletion failed; failures go through the catch below.
    if (CodEmpresa.trimmed().isEmpty() || TipoPedido.trimmed().isEmpty() || CodPedido.trimmed().isEmpty())
        return false;
    try {
        return TDocumentokitDao(c_.Conexao).ExcluiLinhasDoDocumento(CodEmpresa, TipoPedido, CodPedido);
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um erro ao excluir o(s) registro(s) da tabela DOCUMENTOKIT.\r"),
                                 e);
    }
}

// Stores the cancellation reason on the complement of the order's invoice, updating the row that
// exists or inserting one. An order without an invoice records nothing.
void TPassosCancelaFatur::PGravaMotivoREDF(const QString& CodEmpresa, const QString& TipoPedido,
                                           const QString& CodPedido, const QString& Motivo)
{
    const auto nota = TConsultasCancelamentoPassos(c_.Conexao).NotaDoPedido(CodEmpresa, TipoPedido, CodPedido);
    if (!nota)
        return;
    TComplnfredfDao complementos(c_.Conexao);
    if (FExisteComplNFREDF(nota->CodEmpresa, nota->NumNf, nota->Serie))
        complementos.AtualizaMotivo(nota->CodEmpresa, nota->NumNf, nota->Serie, Motivo);
    else
        complementos.Insere(CodEmpresa, nota->NumNf, nota->Serie, Motivo);
}

bool TPassosCancelaFatur::FExisteComplNFREDF(const QString& CodEmpresa, const QString& NumNf, const QString& Serie)
{
    return TComplnfredfDao(c_.Conexao).Existe(CodEmpresa, NumNf, Serie);
}

// Takes the cancelled amounts out of register A2, one payment type at a time. It must follow
// PExcluiEnceFat when the run deletes the summary, since the amounts come from the copy kept
// there.
void TPassosCancelaFatur::PEstornaRegistroA2()
{
    // The summary kept when the run deleted it; otherwise it is read as it
    // stands, through a connection of its own.
    std::optional<TResumoPagamentoCancelamento> resumo;
    if (resumoGuardado_) {
        resumo = resumoPagamento_;
    } else {
        const std::unique_ptr<TSQLConnection> propria = TConexao::get()->CriarConexao();
        resumo = lerResumoPagamento(propria.get());
    }

    // Credits used are reversed first and apart from the summary, so they are taken back even when
    // no summary exists. Their values are added up and subtracted once, on the day of the first
    // credit: 30 and 20 take 50 from type 7.
    if (!c_.CreditoAproveitado.isEmpty()) {
        double credito = 0;
        for (const TDadosCreditos& c : c_.CreditoAproveitado)
            credito += c.ValorMovimento;
        subtraiRegistroA2(7, credito, c_.CreditoAproveitado.constFirst().DataMovimento);
    }
    if (!resumo)
        return;
    const QDate dia = resumo->DataMovimento;
    if (resumo->Banco > 0)
        subtraiRegistroA2(8, resumo->Banco, dia);
    // Cheques for now and for later share the type 1 row, so they go in one subtraction: 100 and
    // 50 take 150 out of it. The test lets either one alone be enough.
    if (resumo->Cheque > 0 || resumo->ChequePreDatado > 0)
        subtraiRegistroA2(1, resumo->Cheque + resumo->ChequePreDatado, dia);
    if (resumo->Convenio > 0)
        subtraiRegistroA2(2, resumo->Convenio, dia);
    if (resumo->Financiamento > 0)
        subtraiRegistroA2(9, resumo->Financiamento, dia);
    // Cash is payment type 0, a valid code and not a sign of a missing type.
    if (resumo->Dinheiro > 0)
        subtraiRegistroA2(0, resumo->Dinheiro, dia);
    if (resumo->Receber > 0)
        subtraiRegistroA2(5, resumo->Receber, dia);
}

// Reads the payment totals of the context's document on the connection given, which lets the
// caller choose between the run's connection and a separate one. The result is returned by value
// and stays usable after that connection is closed.
std::optional<TResumoPagamentoCancelamento> TPassosCancelaFatur::lerResumoPagamento(TCustomConnection* Conexao) const
{
    TConsultasCancelamentoPassos consultas(Conexao);
    if (c_.TipoDocto != kPassosVariosPedidos)
        return consultas.ResumoPedido(c_.CodEmpresa, c_.TipoDocto, c_.CodDocto);
    // Cuts the joined code by position: "00012345A1" gives series "A1" and number "00012345". A
    // number not padded to 8 characters would shift the cut.
    return consultas.ResumoVariosPedidos(c_.CodEmpresa, c_.CodDocto.mid(8, 2), c_.CodDocto.left(8));
}

// Lowers the register row of one day and payment type for the session's branch. Without such a row
// there is nothing to take back, and the call does nothing.
void TPassosCancelaFatur::subtraiRegistroA2(int TipoPagamento, double Valor, const QDate& Data)
{
    TEcf_registroa2Dao registros(c_.Conexao);
    auto registro = registros.RetornaRegistro(sessaoAtual::codigoFilial(), QStringLiteral("3"), Data, TipoPagamento);
    if (!registro)
        return;
    // A row of 200 less 150 is updated to 50, while less 200 or more it is deleted, so a zero or
    // negative total is never written.
    const double resta = passosEmCentavos(registro->GetValor() - Valor);
    if (resta > 0) {
        registro->SetValor(resta);
        registros.Alterar(*registro);
    } else {
        registros.Excluir(*registro);
    }
}
