// The import of a partner workshop's service order into a pre-sale of
// type "55" that the screen then bills, and the clean-up of the imports
// left unbilled.

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/imports/class_porto_seguro.h"
#include "invoicing/several_orders/engine/consultas_nf_var_ped.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/engine/motor_nf_var_ped.h"
#include "invoicing/several_orders/engine/selecao_nf_var_ped.h"
#include "invoicing/several_orders/engine/visao_nf_var_ped.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/pedido/pedidoc_dao.h"


// Brings a partner's service order in as a pre-sale and leaves the screen ready to bill it. The
// click asks for an operation type, then the import records the registrations, drops an unbilled
// pre-sale of the same DAV, generates the order and fills the search fields. The imported orders
// are then located, marked and closed as a selection. PedidosImportados_, DAVsImportados_ and
// ClienteImportado_ carry what was imported from one step to the next, and the clean-up uses the
// order codes and the customer to delete what was not billed.
void TMotorNfVarPed::btOSPortoSeguroClick(IDialogosNfVarPed& Dialogos)
{
    if (v_.Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor informar o tipo de operação."));
        v_.Focar(QStringLiteral("CodOper"));
        return;
    }
    // A false result covers a cancelled search, a failure and a repeated DAV. The controls below
    // are then left alone, and the clerk can go on selecting orders by hand.
    if (!FImportaOSParceiro(Dialogos))
        return;
    for (const char* c : {"chkAlterarInfoItens", "BtEncerraSelecao", "btNaoFaturados"})
        v_.Habilitar(QString::fromLatin1(c), false);
    v_.Mostrar(QStringLiteral("BtVisualizarItens"), true);
    // The import has already marked the rows, so this total reflects them, and its result decides
    // whether the notes may be edited.
    const bool selecionados = Selecao().FTotalizaSelecionados();
    for (const char* c : {"Observacao", "DadosAdic"})
        v_.Habilitar(QString::fromLatin1(c), selecionados);
    v_.Habilitar(QStringLiteral("grdPedidos"), false);
    Selecao().BtEncerraSelecaoClick();
    v_.Focar(QStringLiteral("BtFatura"));
}

// Works in two transactions with checks between them. Registrations recorded by the first stay in
// place when the DAV turns out to be a repeat or the order cannot be generated.
bool TMotorNfVarPed::FImportaOSParceiro(IDialogosNfVarPed& Dialogos)
{
    const std::optional<PortoCAPS::buscarDAV> dav = Dialogos.FBuscarOSParceiro();
    if (!dav)
        return false;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    const QString filial = sessaoAtual::codigoFilial();
    TClassPortoSeguro parceiro(conexao, filial, ValoresLogin().DataMovimento);
    try {
        // Registrations and the NCM check share one transaction, so an exception from either ends
        // the import before an order is attempted.
        conexao->ExecutarEmTransacao([&] {
            Dialogos.PImportaCadastrosParceiro(conexao, *dav);
            parceiro.FValidaNCMProdutos(*dav);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha na importação da O.S. Motivo: ") + MensagemDe(e));
        return false;
    }
    // The two document numbers are simply joined, which yields the filled one when the other is
    // empty. The lookup comes after the registrations, so a customer they bring in can be found.
    const QString cliente =
        parceiro.FRetornaCodigoCliente(dav->cliente ? dav->cliente->CNPJ + dav->cliente->CPF : QString());
    // The list is split and whole entries are compared. With "112;" already stored, DAV "12" is
    // still accepted, which a plain text search would refuse. Skipping empty parts drops the piece
    // after the final semicolon.
    if (DAVsImportados_.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(dav->DAV)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("DAV já importado."));
        return false;
    }
    // This catches a pre-sale left in the database by an earlier import, which the in-memory list
    // above does not know about.
    const QString anterior = FPedidoDAVNaoFaturado(dav->DAV);
    if (!anterior.isEmpty())
        PExcluiPedidoDAVDuplicado(anterior);

    try {
        conexao->ExecutarEmTransacao([&] {
            QString codigo;
            // Turning the false result into an exception makes the transaction end as a failure,
            // and the clerk gets the message below.
            if (!parceiro.FGerarPedido(*dav, codigo))
                throw Exception(QStringLiteral("Pedido não gerado."));
            PedidosImportados_ << codigo;
            v_.DefinirTexto(QStringLiteral("CodCliente"), cliente);
            v_.DefinirTexto(QStringLiteral("DataIni"), ValoresLogin().DataMovimento);
            v_.DefinirTexto(QStringLiteral("DataFim"), ValoresLogin().DataMovimento);
            DAVsImportados_ += dav->DAV + QLatin1Char(';');
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao gravar informações do pedido. Motivo: ") + MensagemDe(e));
        return false;
    }
    ClienteImportado_ = cliente;
    // After DAVs 12 and 15 the text reads "DAV:12;15;", with a semicolon after the last number
    // too.
    v_.DefinirTexto(QStringLiteral("DadosAdic"), QStringLiteral("DAV:") + DAVsImportados_);
    PSelecionaPedidosImportados();
    return true;
}

// Only the first order found for the DAV is examined. Its code is returned when the second value
// of the pair is blank; otherwise, or when there is no order, the result is empty and nothing gets
// deleted. A typed " 123 " is searched as "DAV:00000123", while a number longer than 8 digits is
// not cut.
QString TMotorNfVarPed::FPedidoDAVNaoFaturado(const QString& DAV)
{
    // The import writes the number brought to 8 digits: the search looks for
    // it so, whatever the clerk typed.
    const auto pedido = TConsultasNfVarPed(TConexao::getInstancia()->GetConexao())
                            .PrimeiroPedidoDAV(QStringLiteral("DAV:") + DAV.trimmed().rightJustified(8, QLatin1Char('0')));
    if (!pedido || !pedido->second.trimmed().isEmpty())
        return {};
    return pedido->first;
}

void TMotorNfVarPed::PExcluiPedidoDAVDuplicado(const QString& CodPedido)
{
    if (!ModoParceiro_)
        return;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    try {
        conexao->ExecutarEmTransacao([&] {
            // Items go before their header, and both in one transaction, so a failure does not
            // leave one without the other. The error is shown and not thrown on, so the import
            // that called this continues.
            TPedidoiDaoImpl(conexao).ExcluiItensPreVenda(sessaoAtual::codigoFilial(), CodPedido);
            TPedidocDaoImpl(conexao).ExcluiPreVenda(sessaoAtual::codigoFilial(), CodPedido);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao excluir informações de pedido duplicado.\rMotivo: ") +
                                    MensagemDe(e));
    }
}

void TMotorNfVarPed::PSelecionaPedidosImportados()
{
    // The orders must be located before the rows can be marked, and the import has to have set the
    // customer and the dates by then.
    Selecao().PLocalizaPedidos();
    const QString codigo = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(codigo);
    // An unknown customer stops here: no row is marked and ImportacaoRealizada_ is not set.
    if (!cliente) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente não cadastrado."));
        v_.Focar(QStringLiteral("CodCliente"));
        return;
    }
    v_.DefinirTexto(QStringLiteral("MostraCliente"), cliente->GetNome());
    Selecao().MarcaTodasAsLinhas();
    Selecao().FTotalizaSelecionados();
    v_.AtualizarPedidos();
    // Imported orders are billed with the invoice printed, so the option is set and then locked.
    v_.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
    v_.Habilitar(QStringLiteral("CheckImprimir"), false);
    v_.Habilitar(QStringLiteral("BtFatura"), true);
    // From here on, closing the item viewer keeps the partner's fields disabled instead of
    // enabling them.
    ImportacaoRealizada_ = true;
    v_.Focar(QStringLiteral("BtFatura"));
}

void TMotorNfVarPed::PExcluiPedidosImportados()
{
    if (!ModoParceiro_ || PedidosImportados_.isEmpty())
        return;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    try {
        // All imported orders are deleted in a single transaction, so an error in one of them
        // keeps the others as well.
        conexao->ExecutarEmTransacao([&] {
            TPedidoiDaoImpl itens(conexao);
            TPedidocDaoImpl cabecalho(conexao);
            for (const QString& codigo : PedidosImportados_) {
                itens.ExcluiItensImportados(sessaoAtual::codigoFilial(), codigo, ClienteImportado_);
                cabecalho.ExcluiImportado(sessaoAtual::codigoFilial(), codigo, ClienteImportado_);
            }
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao excluir informações do pedido. Motivo: ") + MensagemDe(e));
        return;
    }
    // The codes are forgotten only after the deletion succeeded. After a failure they remain, and
    // the clean-up can be tried again.
    PedidosImportados_.clear();
    ClienteImportado_.clear();
}
