// The import of a partner workshop's service order into a pre-sale of
// type "55" that the screen then bills, and the clean-up of the imports
// left unbilled.

#include "core/conexao/conexao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "invoicing/dialogs/class_porto_seguro.h"
#include "invoicing/several_orders/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/motor_nf_var_ped.h"
#include "invoicing/several_orders/visao_nf_var_ped.h"
#include "model/pedidos/parceiros/cliente.h"
#include "model/pedidos/parceiros/cliente_bo.h"

namespace nfvarped_parceiro {

// An imported order an invoice already took is never deleted.
const QString kSemNotaParceiro = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM NFEPEDI N WHERE N.CODEMPRESA = %1.CODEMPRESA AND N.TIPOPEDIDO = %1.TIPOPEDIDO "
    "AND N.CODPEDIDO = %1.CODPEDIDO)");

}  // namespace nfvarped_parceiro

using namespace nfvarped_parceiro;

// Runs the whole import from one click: checks the operation type, imports the order, locks what
// could change it, closes the selection and leaves the focus on billing. A refused or failed
// import returns before any control is changed here.
void TMotorNfVarPed::btOSPortoSeguroClick(IDialogosNfVarPed& Dialogos)
{
    // The operation type is demanded before the import, so that no order is written for a sale
    // that could not go on.
    if (v_.Texto(QStringLiteral("CodOper")).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor informar o tipo de operação."));
        v_.Focar(QStringLiteral("CodOper"));
        return;
    }
    if (!FImportaOSParceiro(Dialogos))
        return;
    for (const char* c : {"chkAlterarInfoItens", "BtEncerraSelecao", "btNaoFaturados"})
        v_.Habilitar(QString::fromLatin1(c), false);
    v_.Mostrar(QStringLiteral("BtVisualizarItens"), true);
    // The totals are taken again for their result: the note fields open only if some order is
    // really selected.
    const bool selecionados = FTotalizaSelecionados();
    for (const char* c : {"Observacao", "DadosAdic"})
        v_.Habilitar(QString::fromLatin1(c), selecionados);
    v_.Habilitar(QStringLiteral("grdPedidos"), false);
    // The selection is closed from here because its button was disabled above and the clerk can no
    // longer press it.
    BtEncerraSelecaoClick();
    v_.Focar(QStringLiteral("BtFatura"));
}

// Works in two separate transactions, first the partner's registers and then the order. Registers
// already imported therefore stay when the order is later refused as a repeat or fails. True is
// returned once the order is written and the selection step has run, even if that step found no
// customer.
bool TMotorNfVarPed::FImportaOSParceiro(IDialogosNfVarPed& Dialogos)
{
    const std::optional<PortoCAPS::buscarDAV> dav = Dialogos.FBuscarOSParceiro();
    // No order chosen means nothing to import, and the method ends without a message.
    if (!dav)
        return false;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    const QString filial = sessaoAtual::codigoFilial();
    TClassPortoSeguro parceiro(conexao, filial, ValoresLogin().DataMovimento);
    try {
        // The registers and the NCM check share a transaction, so an exception from either one
        // stops the import before any order is generated.
        conexao->ExecutarEmTransacao([&] {
            Dialogos.PImportaCadastrosParceiro(conexao, *dav);
            parceiro.FValidaNCMProdutos(*dav);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha na importação da O.S. Motivo: ") + MensagemDe(e));
        return false;
    }
    // The customer's code is looked up only now because the step above may have just registered
    // them.
    const QString cliente =
        parceiro.FRetornaCodigoCliente(dav->cliente ? dav->cliente->CNPJ + dav->cliente->CPF : QString());
    // The list holds each number followed by a semicolon, as in "123;456;". Splitting it compares
    // whole numbers, so 12 is not mistaken for 123.
    if (DAVsImportados_.split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(dav->DAV)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("DAV já importado."));
        return false;
    }
    // An order left unbilled by an earlier import of the same number is removed first, so that the
    // new one replaces it instead of standing beside it.
    const QString anterior = FPedidoDAVNaoFaturado(dav->DAV);
    if (!anterior.isEmpty())
        PExcluiPedidoDAVDuplicado(anterior);

    try {
        conexao->ExecutarEmTransacao([&] {
            QString codigo;
            // A plain false is turned into an exception to make the transaction fail and to skip
            // the lines below.
            if (!parceiro.FGerarPedido(*dav, codigo))
                throw Exception(QStringLiteral("Pedido não gerado."));
            // PExcluiPedidosImportados works from this list when it removes what was not billed.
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
    // The clean-up also matches on the customer, so the code is kept apart from the screen field.
    ClienteImportado_ = cliente;
    v_.DefinirTexto(QStringLiteral("DadosAdic"), QStringLiteral("DAV:") + DAVsImportados_);
    PSelecionaPedidosImportados();
    return true;
}

// Returns the code of a type "55" order whose note carries this number, or an empty text when
// there is none or it already has an invoice. Only the first row of the sorted result decides.
QString TMotorNfVarPed::FPedidoDAVNaoFaturado(const QString& DAV)
{
    // The import writes the number brought to 8 digits: the search looks for
    // it so, whatever the clerk typed.
    TSQLQuery q(TConexao::getInstancia()->GetConexao());
    q.SQL() << QStringLiteral(
        "SELECT C.CODPEDIDO, S.NUMNF FROM PEDIDOC C "
        "LEFT JOIN NFEPEDI N ON N.CODEMPRESA = C.CODEMPRESA AND N.CODPEDIDO = C.CODPEDIDO "
        "AND N.TIPOPEDIDO = C.TIPOPEDIDO "
        "LEFT JOIN NFSAIDC S ON S.CODEMPRESA = N.CODEMPRESA AND S.NUMNF = N.NUMNF AND S.SERIE = N.SERIE "
        "WHERE C.TIPOPEDIDO = '55' AND C.OBSERVACAO CONTAINING :PDAV "
        "ORDER BY S.CANCELADO, S.SERIE, S.NUMNF, C.CODPEDIDO");
    // Typed as 1234, the number is searched as "DAV:00001234". A number longer than 8 digits is
    // left whole.
    q.ParamByName(QStringLiteral("PDAV"))
        .SetAsString(QStringLiteral("DAV:") + DAV.trimmed().rightJustified(8, QLatin1Char('0')));
    q.Open();
    if (q.Eof() || !q.FieldByName(QStringLiteral("NUMNF")).AsString().trimmed().isEmpty())
        return {};
    return q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
}

// Deletes an earlier unbilled import, and only in partner mode. A failure is shown to the clerk
// but not raised, so the caller goes on with the new import.
void TMotorNfVarPed::PExcluiPedidoDAVDuplicado(const QString& CodPedido)
{
    if (!ModoParceiro_)
        return;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    try {
        conexao->ExecutarEmTransacao([&] {
            // Items go before their header, so no step leaves items without an order. The table
            // name cannot be a bound parameter and comes only from this fixed list.
            for (const char* tabela : {"PEDIDOI", "PEDIDOC"}) {
                TSQLQuery q(conexao);
                q.SQL() << QStringLiteral("DELETE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA AND CODPEDIDO = :PCODPEDIDO "
                                          "AND TIPOPEDIDO = '55'")
                               .arg(QLatin1String(tabela));
                // The grade condition belongs to the items alone; the header is deleted by its
                // key.
                if (QLatin1String(tabela) == QLatin1String("PEDIDOI"))
                    q.SQL() << QStringLiteral(" AND CODGRADE = '0000'");
                q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
                q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
                q.ExecSQL();
            }
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao excluir informações de pedido duplicado.\rMotivo: ") +
                                    MensagemDe(e));
    }
}

// Loads the orders through the customer and dates that FImportaOSParceiro has just put on the
// screen, so it must run after them. Every order found by that filter is marked.
void TMotorNfVarPed::PSelecionaPedidosImportados()
{
    PLocalizaPedidos();
    const QString codigo = v_.Texto(QStringLiteral("CodCliente")).trimmed();
    const std::unique_ptr<TCliente> cliente = TClienteBO::getInstancia()->RetornaCliente(codigo);
    // With an unknown customer the orders stay loaded but unmarked, and the import is not flagged
    // as done.
    if (!cliente) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Cliente não cadastrado."));
        v_.Focar(QStringLiteral("CodCliente"));
        return;
    }
    v_.DefinirTexto(QStringLiteral("MostraCliente"), cliente->GetNome());
    for (TLinhaPedidoNfVarPed& l : pedidos_)
        l.Selecionado = 1;
    // The totals read the marks, so they come after the loop above.
    FTotalizaSelecionados();
    v_.AtualizarPedidos();
    v_.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
    v_.Habilitar(QStringLiteral("CheckImprimir"), false);
    v_.Habilitar(QStringLiteral("BtFatura"), true);
    // BtVoltarClick reads this flag to keep the order's fields locked when the viewer closes.
    ImportacaoRealizada_ = true;
    v_.Focar(QStringLiteral("BtFatura"));
}

// Removes the orders imported here that no invoice has taken. All of them go in one transaction,
// and on failure the list is kept so that a later call can try again.
void TMotorNfVarPed::PExcluiPedidosImportados()
{
    if (!ModoParceiro_ || PedidosImportados_.isEmpty())
        return;
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    try {
        conexao->ExecutarEmTransacao([&] {
            TSQLQuery itens(conexao);
            // The table's own name fills the three %1 marks of the shared condition, tying it to
            // the row being deleted. For a billed order both statements simply match no row.
            itens.SQL() << QStringLiteral(
                "DELETE FROM PEDIDOI WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = :PCODPEDIDO "
                "AND CODCLIENTE = :PCODCLIENTE AND CODGRADE = '0000'") << kSemNotaParceiro.arg(QStringLiteral("PEDIDOI"));
            TSQLQuery cabecalho(conexao);
            cabecalho.SQL() << QStringLiteral(
                "DELETE FROM PEDIDOC WHERE CODEMPRESA = :PCODEMPRESA AND TIPOPEDIDO = '55' AND CODPEDIDO = :PCODPEDIDO "
                "AND CODCLIENTE = :PCODCLIENTE") << kSemNotaParceiro.arg(QStringLiteral("PEDIDOC"));
            for (const QString& codigo : PedidosImportados_) {
                // Each order loses its items first and its header second, with the same three
                // values bound to both statements.
                for (TSQLQuery* q : {&itens, &cabecalho}) {
                    q->ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
                    q->ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(codigo);
                    q->ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(ClienteImportado_);
                    q->ExecSQL();
                }
            }
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Falha ao excluir informações do pedido. Motivo: ") + MensagemDe(e));
        return;
    }
    // Reached only after the transaction has ended well. Billed orders leave the list too,
    // although their rows remain.
    PedidosImportados_.clear();
    ClienteImportado_.clear();
}
