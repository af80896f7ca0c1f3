/*
 * Handles the exchange entry grid: its lines are matched to their origin documents, removed one by
 * one or together, and filled again from a stored exchange. Three linked data sets carry the
 * state: the exchange lines, their serials and lots (joined by IdComp), and the origin documents
 * with their items. Removing a line first gives its quantity back to the origin item, then drops
 * its serials and lots, then the line itself, and the total is worked out again. The handlers of
 * the credit customer, the exchange number and the deliveries button are here too; totals, status
 * messages and loading are left to the engine's other parts.
 */
#include "sales/exchanges/grade_lancamento_trocas.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/texto/formato_br.h"
#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "model/estoque/entregas/entregai.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/modos_lancamento_trocas.h"
#include "sales/exchanges/motor_lancamento_trocas.h"
#include "sales/exchanges/trocas_gravadas.h"
#include "sales/exchanges/visao_lancamento_trocas.h"

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads a field of any row without moving the cursor, so a search can run over a data set that a
// grid is showing. Linha counts from 0, while RecNo counts from 1.
QVariant gradeTrocasValor(TClientDataSet& Dados, int Linha, const QString& Campo)
{
    return Dados.ValorNaLinha(Linha, Dados.FieldByName(Campo).Index());
}

// The rows of which Remover says true taken out of the data set; the cursor
// stays on the row that took the place of the current one.
void gradeTrocasRemoverLinhas(TClientDataSet& Dados, const std::function<bool(int Linha)>& Remover)
{
    if (!Dados.Active())
        return;
    const int atual = Dados.RecNo();
    // The rows to keep are copied first and the data set is rebuilt from them afterwards. Remover
    // therefore sees the original row numbers during the whole scan and may itself read the data
    // set being filtered.
    std::vector<QVariantList> ficam;
    for (int linha = 0; linha < Dados.RecordCount(); ++linha) {
        if (Remover(linha))
            continue;
        QVariantList valores;
        for (int campo = 0; campo < Dados.FieldCount(); ++campo)
            valores << Dados.ValorNaLinha(linha, campo);
        ficam.push_back(std::move(valores));
    }
    // With nothing to remove the data set is not rebuilt, so its rows and its cursor stay exactly
    // as they were.
    if (static_cast<int>(ficam.size()) == Dados.RecordCount())
        return;
    Dados.DisableControls();
    // Creating the data set again empties it; the kept rows go back in their former order, with
    // values in field order as AppendRecord takes them.
    Dados.CreateDataSet();
    for (const QVariantList& valores : ficam)
        Dados.AppendRecord(valores);
    // With row 3 of 5 current and removed, four rows remain and the cursor goes to 3, the former
    // fourth. With row 5 of 5 removed it goes to min(5, 4) = 4. An emptied data set has no row to
    // go to.
    if (!Dados.IsEmpty())
        Dados.SetRecNo(std::min(std::max(atual, 1), Dados.RecordCount()));
    Dados.EnableControls();
}

QString gradeTrocasTexto(TClientDataSet& Dados, const QString& Campo)
{
    return Dados.FieldByName(Campo).AsString().trimmed();
}

}  // namespace

TGradeLancamentoTrocas::TGradeLancamentoTrocas(TMotorLancamentoTrocas& Motor) : m_(Motor), c_(Motor.Contexto()) {}

TGradeLancamentoTrocas::~TGradeLancamentoTrocas() = default;

bool TGradeLancamentoTrocas::ColunaEditavel(const QString& Campo) { return Campo == u"Justificativa"_s; }

// The grid accepts changes only with its lines open, the control enabled and the exchange being
// included or altered. The lines are closed once the last one is removed, which makes this false
// again.
bool TGradeLancamentoTrocas::gradeEditavel() const
{
    return c_.cdsTrocas.Active() && c_.Visao().Habilitado(u"grdItensTroca"_s)
           && (c_.FOperacao == modoTroca::Inclusao || c_.FOperacao == modoTroca::Alteracao);
}

// --- the document list follows the grid

bool TGradeLancamentoTrocas::PosicionaDocumento()
{
    TClientDataSet& cabec = c_.cdsCabec;
    TClientDataSet& trocas = c_.cdsTrocas;
    if (!cabec.Active() || cabec.IsEmpty() || !trocas.Active() || trocas.IsEmpty())
        return false;
    // A document is identified by company, order and order type together. Both sides are trimmed,
    // so padding in one of the data sets does not prevent a match.
    const QString empresa = gradeTrocasTexto(trocas, u"Codemporig"_s);
    const QString pedido = gradeTrocasTexto(trocas, u"Codpedido"_s);
    const QString tipo = gradeTrocasTexto(trocas, u"Tipopedido"_s);
    for (int linha = 0; linha < cabec.RecordCount(); ++linha) {
        if (gradeTrocasValor(cabec, linha, u"CODEMPRESA"_s).toString().trimmed() == empresa
            && gradeTrocasValor(cabec, linha, u"CODPEDIDO"_s).toString().trimmed() == pedido
            && gradeTrocasValor(cabec, linha, u"TIPOPEDIDO"_s).toString().trimmed() == tipo) {
            // The loop counts from 0 and RecNo from 1, so a match at linha 2 means record 3. A
            // cursor already there is not set again.
            if (cabec.RecNo() != linha + 1)
                cabec.SetRecNo(linha + 1);
            return true;
        }
    }
    return false;
}

void TGradeLancamentoTrocas::grdItensTrocaCellClick() { PosicionaDocumento(); }

// Handled when the key is released, once the arrow has moved the grid to its new row.
void TGradeLancamentoTrocas::grdItensTrocaKeyUp(int Tecla)
{
    // Up (38) and Down (40).
    if (Tecla == 38 || Tecla == 40)
        PosicionaDocumento();
}

void TGradeLancamentoTrocas::grdItensTrocaColEnter() { PosicionaDocumento(); }

void TGradeLancamentoTrocas::popTrocasPopup()
{
    if (gradeEditavel())
        PosicionaDocumento();
}

void TGradeLancamentoTrocas::grdItensTrocaDblClick()
{
    if (gradeEditavel() && !c_.cdsTrocas.IsEmpty())
        m_.ItensOrigem().PAlteraItemTroca(false);
}

// A title whose name is not a field of the data set is ignored instead of being used as an index.
void TGradeLancamentoTrocas::grdItensTrocaTitleClick(const QString& Campo)
{
    if (c_.cdsTrocas.Active() && c_.cdsTrocas.FindField(Campo))
        c_.cdsTrocas.SetIndexFieldNames(Campo);
}

// --- removing lines

void TGradeLancamentoTrocas::excluirComplementos(int IdComp)
{
    // IdComp ties serials and lots to their exchange line, so the rows of that number go and those
    // of the other lines stay.
    TClientDataSet& comp = c_.cdsComplementos;
    gradeTrocasRemoverLinhas(comp, [&comp, IdComp](int Linha) {
        return gradeTrocasValor(comp, Linha, u"IdComp"_s).toInt() == IdComp;
    });
}

// Gives the current line's quantity back to its origin item and removes its serials and lots. It
// reads the current row of the exchange lines, so it must run before that row is removed or the
// cursor moves.
void TGradeLancamentoTrocas::PDevolveSaldoItem()
{
    TClientDataSet& trocas = c_.cdsTrocas;
    TClientDataSet& itens = c_.cdsItens;
    const int idComp = trocas.FieldByName(u"IdComp"_s).AsInteger();
    // When the origin document is not in the list there is no item to update, but the serials and
    // lots are still removed at the end.
    if (PosicionaDocumento() && itens.Active() && !itens.IsEmpty()) {
        // The item's key in its document: the fiscal item of an imported
        // document, the line of a coupon, else the order's item.
        QString chave = u"Id_item"_s;
        // The order of the tests matters: a document with a fiscal number is matched by the fiscal
        // item even when its type is "56".
        if (!gradeTrocasTexto(c_.cdsCabec, u"DOCTOFISCAL"_s).isEmpty())
            chave = u"Id_Item_Fiscal"_s;
        else if (gradeTrocasTexto(c_.cdsCabec, u"TIPOPEDIDO"_s) == u"56"_s)
            chave = u"Sequencia"_s;
        const QString codProd = gradeTrocasTexto(trocas, u"Codprod"_s);
        const QString codGrade = gradeTrocasTexto(trocas, u"Codgrade"_s);
        const int idItem = trocas.FieldByName(u"Iditemdocorigem"_s).AsInteger();
        for (int linha = 0; linha < itens.RecordCount(); ++linha) {
            if (gradeTrocasValor(itens, linha, u"Codprod"_s).toString().trimmed() != codProd
                || gradeTrocasValor(itens, linha, u"Codgrade"_s).toString().trimmed() != codGrade
                || gradeTrocasValor(itens, linha, chave).toInt() != idItem)
                continue;
            itens.SetRecNo(linha + 1);
            const double qtdTrocaOrigem = trocas.FieldByName(u"QtdTrocaOrigem"_s).AsFloat();
            const double original = itens.FieldByName(u"QtdeOriginal"_s).AsFloat();
            double saldo = 0;
            // The balance is chosen in this order. With QtdTrocaOrigem 2 and QtdeOriginal 5 it is
            // 7; with QtdTrocaOrigem 0 it is the original 5; with neither, a remaining 3 plus the
            // line's 2 gives 5. The first two cases ignore the item's present Quantidade, and the
            // result replaces it.
            if (qtdTrocaOrigem > 0)
                saldo = qtdTrocaOrigem + original;
            else if (original > 0)
                saldo = original;
            else
                saldo = itens.FieldByName(u"Quantidade"_s).AsFloat() + trocas.FieldByName(u"Qtdetroca"_s).AsFloat();
            itens.Edit();
            itens.FieldByName(u"Marcador"_s).SetValue(u"N"_s);
            // The item is unticked in any case, but a balance of zero or less leaves its
            // Quantidade as it was.
            if (saldo > 0)
                itens.FieldByName(u"Quantidade"_s).SetValue(saldo);
            itens.Post();
            break;
        }
    }
    excluirComplementos(idComp);
}

// Shared by the menu and the Delete key, after the user has confirmed. The balance goes back first
// because that step reads the line about to disappear.
void TGradeLancamentoTrocas::excluirLinhaAtual()
{
    TClientDataSet& trocas = c_.cdsTrocas;
    PDevolveSaldoItem();
    const int atual = trocas.RecNo() - 1;
    // The line is removed by its position, taken from RecNo less 1, so only this one row goes even
    // if another has the same product.
    gradeTrocasRemoverLinhas(trocas, [atual](int Linha) { return Linha == atual; });
    m_.Modos().PAtualizaTotalTroca();
    // An empty list is closed, not just left without rows. Otherwise the button that removes
    // everything stays enabled only while two or more lines remain.
    if (trocas.IsEmpty())
        trocas.Close();
    else
        c_.Visao().Habilitar(u"excluirTodos"_s, trocas.RecordCount() > 1);
}

void TGradeLancamentoTrocas::excluirUmClick()
{
    if (!gradeEditavel() || c_.cdsTrocas.IsEmpty())
        return;
    const QString codProd = c_.cdsTrocas.FieldByName(u"Codprod"_s).AsString();
    if (!TMessageUtil::Perguntar(u"Deseja excluir o item \""_s + codProd + u"\"?"_s))
        return;
    excluirLinhaAtual();
}

// Returns true for Delete in every case, including a refused question, and false for other keys,
// which are left to the caller.
bool TGradeLancamentoTrocas::grdItensTrocaKeyDown(int Tecla, bool Ctrl)
{
    // Delete (46); with Ctrl it does nothing.
    if (Tecla != 46)
        return false;
    if (Ctrl)
        return true;
    // The mode is tested here without asking whether the grid is enabled, unlike in gradeEditavel.
    const bool modo = c_.FOperacao == modoTroca::Inclusao || c_.FOperacao == modoTroca::Alteracao;
    if (modo && c_.cdsTrocas.Active() && !c_.cdsTrocas.IsEmpty()
        && TMessageUtil::Perguntar(u"Deseja excluir esse item de troca?"_s)) {
        excluirLinhaAtual();
        m_.Modos().PMensagemStatus(0);
        return true;
    }
    // Reached when the user refuses or there is nothing to remove: the focus returns to the grid.
    c_.Visao().Focar(u"grdItensTroca"_s);
    return true;
}

void TGradeLancamentoTrocas::excluirTodosClick()
{
    TClientDataSet& trocas = c_.cdsTrocas;
    if (!gradeEditavel() || trocas.IsEmpty())
        return;
    if (!TMessageUtil::Perguntar(u"Deseja excluir todos os itens dessa troca?"_s))
        return;
    // PDevolveSaldoItem works on the current row, so the cursor visits each line in turn. The
    // lines themselves are not removed inside the loop, which keeps RecordCount and the positions
    // steady.
    for (int linha = 1; linha <= trocas.RecordCount(); ++linha) {
        trocas.SetRecNo(linha);
        PDevolveSaldoItem();
    }
    // No serial or lot outlives the lines: the next line starts the keys
    // again.
    if (c_.cdsComplementos.Active())
        c_.cdsComplementos.CreateDataSet();
    trocas.Close();
    m_.Modos().PAtualizaTotalTroca();
}

// --- the credit customer and the exchange number

void TGradeLancamentoTrocas::vClienteCreditoedCodClienteChange()
{
    const bool temCodigo = !c_.Visao().Texto(u"vClienteCredito.edCodCliente"_s).trimmed().isEmpty();
    // While an exchange is being included the customer query button stays disabled, whatever code
    // is typed.
    c_.Visao().Habilitar(u"btnConsClientes"_s, temCodigo && c_.FOperacao != modoTroca::Inclusao);
}

bool TGradeLancamentoTrocas::vClienteCreditoedCodClienteExit()
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    const int tag = c_.FOperacao == modoTroca::Inclusao ? 1 : 0;
    // Only leaving with Enter (13) checks the customer; any other way out just refreshes the
    // status message and is accepted.
    if (c_.FUltimaTecla != 13) {
        m_.Modos().PMensagemStatus(tag);
        return true;
    }
    // The frame's own check first; a code it refused stays to be typed again.
    const bool aceito = v.ValidaFrame(u"vClienteCredito"_s);
    const QString codigo = v.Texto(u"vClienteCredito.edCodCliente"_s).trimmed();
    if (codigo.isEmpty())
        return aceito;
    // Clears the code and the name shown, returns the focus to the code, and gives false so that
    // each refusal can return it directly.
    const auto recusa = [&v](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        v.DefinirTexto(u"vClienteCredito.edCodCliente"_s, {});
        v.DefinirTexto(u"vClienteCredito.edMostraCliente"_s, {});
        v.Focar(u"vClienteCredito.edCodCliente"_s);
        return false;
    };
    // Codes are compared at eight digits: "123" becomes "00000123". A blank walk-in customer
    // setting becomes eight zeros, a code refused anyway. Without the settings object avulso stays
    // empty and matches no padded code.
    const QString padrao = codigo.rightJustified(8, u'0');
    const auto parafat = TParametrosBO::getInstancia(c_.FConexao())->RetornaParafat();
    const QString avulso = parafat ? parafat->GetClienteav().trimmed().rightJustified(8, u'0') : QString();
    if (padrao == avulso || padrao == u"00000000"_s)
        return recusa(u"Não é permitido informar cliente avulso."_s);
    if (TClienteBO::getInstancia()->ClienteDesativado(padrao))
        return recusa(u"Não é permitido informar cliente desativado."_s);
    const bool valido = v.ValidaFrame(u"vClienteCredito"_s);
    // The customer registration button is offered only when the frame did not accept the code.
    v.Habilitar(u"btnCadClientes"_s, !valido);
    m_.Modos().PMensagemStatus(tag);
    return valido;
}

bool TGradeLancamentoTrocas::edtIdTrocaExit()
{
    // The stored exchange is loaded only when the field is left with Enter; otherwise the exit is
    // accepted without calling FCarregaTroca.
    return c_.FUltimaTecla != 13 || m_.Gravadas().FCarregaTroca();
}

// --- deliveries

void TGradeLancamentoTrocas::btnEntregaClick()
{
    TColEntregai& entregas = c_.FEntregas();
    const auto dados = TControleEntregasController::MontaDadosTroca(c_.FTroca());
    if (!dados) {
        TMessageUtil::MostrarAlerta(u"Pedido inválido para essa consulta."_s);
        return;
    }
    // The number comes from the exchange in memory, or from the screen field when there is none.
    const QString idTroca = c_.FTroca() ? c_.FTroca()->GetIdtroca() : c_.Visao().Texto(u"edtIdTroca"_s);
    Registro<IRedistribuicaoTrocasEntrega>::exigido().Redistribuir(*dados, entregas, idTroca, c_.FOperacao, false);
    // Once a new exchange has deliveries the button is disabled, so they are not distributed a
    // second time from here.
    if (c_.FOperacao == modoTroca::Inclusao && c_.TemEntregas())
        c_.Visao().Habilitar(u"btnEntrega"_s, false);
}

// --- a stored exchange

void TGradeLancamentoTrocas::PMostraTroca(const TTroca_cab& Troca)
{
    IVisaoLancamentoTrocas& v = c_.Visao();
    try {
        v.DefinirTexto(u"edtIdTroca"_s, Troca.GetIdtroca());
        v.DefinirTexto(u"edtDtTroca"_s, formatoBR::data(Troca.GetData().date()));
        v.DefinirTexto(u"vClienteCredito.edCodCliente"_s, Troca.GetCodcliente());
        // Must come before clienteCredito is put together below, because that text reads the name
        // field of this same frame.
        v.ValidaFrame(u"vClienteCredito"_s);

        TClientDataSet& trocas = c_.cdsTrocas;
        TClientDataSet& comp = c_.cdsComplementos;
        trocas.FieldByName(u"Qtdetroca"_s).EditMask = c_.MascaraQuant();
        trocas.FieldByName(u"Valor"_s).EditMask = c_.MascaraValor();
        trocas.CreateDataSet();
        const auto& itens = Troca.GetItens();
        if (itens && itens->Count() > 0)
            comp.CreateDataSet();
        const QString clienteCredito = v.Texto(u"vClienteCredito.edCodCliente"_s) + u" - "_s
                                       + v.Texto(u"vClienteCredito.edMostraCliente"_s);
        const QString idTroca = v.Texto(u"edtIdTroca"_s);
        const QString dataTroca = v.Texto(u"edtDtTroca"_s);
        TProdutoDaoImpl produtos(c_.FConexao());
        trocas.DisableControls();
        comp.DisableControls();
        // Lines are numbered from 1 in the order of the items. The number exists only to join each
        // line to its serials and lots; the stored item id goes into Id.
        int idComp = 0;
        for (const TTroca_item* item : itens ? itens->Itens() : QList<TTroca_item*>()) {
            ++idComp;
            const auto produto = produtos.RetornaProduto(item->GetCodprod());
            // A product that is not found gets "N" in all three flags, so its line counts as not
            // fractional and without lot or serial control.
            const auto marca = [&produto](const QString& Valor) { return produto ? Valor : u"N"_s; };
            const QString codGrade = item->GetCodgrade();
            // The standard grade "0000" has a fixed description and needs no lookup.
            const QString descGrade = codGrade == u"0000"_s ? u"0000 - GRADE PADRÃO"_s
                                                            : c_.FDescricaoGrade(item->GetCodprod(), codGrade);
            const auto campo = [&trocas](const QString& Nome, const QVariant& Valor) {
                trocas.FieldByName(Nome).SetValue(Valor);
            };
            trocas.Append();
            campo(u"IdComp"_s, idComp);
            campo(u"Codprod"_s, item->GetCodprod());
            campo(u"Descricao"_s, item->GetDescricao());
            campo(u"Codgrade"_s, codGrade);
            campo(u"DescGrade"_s, descGrade);
            campo(u"Iditemdocorigem"_s, item->GetIditemdocorigem());
            campo(u"Unidade"_s, item->GetUnidade());
            campo(u"Tipodoctoorig"_s, item->GetTipodoctoorigem());
            campo(u"Documentoorig"_s, item->GetCoddoctoorigem());
            campo(u"Codemporig"_s, item->GetCodempresadoctoorigem());
            campo(u"Qtdetroca"_s, item->GetQuantidade());
            // The stored quantity is kept beside Qtdetroca. A value above zero here marks a line
            // that came from a stored exchange and leads PDevolveSaldoItem to its first case.
            campo(u"QtdTrocaOrigem"_s, item->GetQuantidade());
            campo(u"Valor"_s, item->GetValor());
            campo(u"PrecoUnit"_s, item->GetValorUnitarioOriginal());
            campo(u"Motivo"_s, item->GetMotivo());
            campo(u"DescMotivo"_s, item->GetDescMotivo());
            campo(u"Id"_s, item->GetIditemtroca());
            campo(u"Justificativa"_s, item->GetJustificativa());
            campo(u"QtdeOriginal"_s, item->GetQuantNoPedidoOriginal());
            campo(u"Cliente"_s, item->GetCodclienteorigem() + u" - "_s + item->GetNome());
            campo(u"IdTroca"_s, idTroca);
            campo(u"DataTroca"_s, dataTroca);
            campo(u"HoraTroca"_s, Troca.GetHora().left(5));
            campo(u"ClienteCredito"_s, clienteCredito);
            // True only when both the type and the code of the origin document are filled; one
            // alone is not enough.
            campo(u"ComDoctoOrigem"_s, !item->GetTipodoctoorigem().trimmed().isEmpty()
                                           && !item->GetCoddoctoorigem().trimmed().isEmpty());
            campo(u"Fracionado"_s, marca(produto ? produto->GetFracionado() : QString()));
            campo(u"ControlaLote"_s, marca(produto ? produto->GetControlelote() : QString()));
            campo(u"ControlaSerie"_s, marca(produto ? produto->GetControleserie() : QString()));
            trocas.Post();

            // Adds one serial or lot row under the current item's idComp. SerieLote tells them
            // apart: "L" fills Codlote and Qtdelote, "S" fills only Numserie.
            const auto complemento = [&](const QString& Tipo, const QString& Lote, const QString& Serie,
                                         const QVariant& Quantidade) {
                comp.Append();
                comp.FieldByName(u"IdComp"_s).SetValue(idComp);
                comp.FieldByName(u"Codprod"_s).SetValue(item->GetCodprod());
                comp.FieldByName(u"Codgrade"_s).SetValue(codGrade);
                comp.FieldByName(u"Tipodocto"_s).SetValue(item->GetTipodoctoorigem());
                comp.FieldByName(u"Coddocto"_s).SetValue(item->GetCoddoctoorigem());
                comp.FieldByName(u"SerieLote"_s).SetValue(Tipo);
                if (Tipo == u"L"_s) {
                    comp.FieldByName(u"Codlote"_s).SetValue(Lote);
                    comp.FieldByName(u"Qtdelote"_s).SetValue(Quantidade);
                } else {
                    comp.FieldByName(u"Numserie"_s).SetValue(Serie);
                }
                comp.Post();
            };
            if (item->GetLotes())
                for (const TTroca_item_complemento_lote* lote : item->GetLotes()->Itens())
                    complemento(u"L"_s, lote->GetCodlote(), {}, lote->GetQuantidade());
            if (item->GetSeries())
                for (const TTroca_item_complemento_serie* serie : item->GetSeries()->Itens())
                    complemento(u"S"_s, {}, serie->GetCodserie(), {});
        }
        trocas.First();
        comp.EnableControls();
        trocas.EnableControls();
    } catch (const std::exception& e) {
        // The failure may come before or after the controls were disabled, so each data set is
        // checked first. Without this a grid would stop following its data after an error.
        if (c_.cdsTrocas.ControlsDisabled())
            c_.cdsTrocas.EnableControls();
        if (c_.cdsComplementos.ControlsDisabled())
            c_.cdsComplementos.EnableControls();
        // The error goes on as an Exception whose text is the original message, a carriage return
        // and the class name; errors that are not EMovanta are named "Exception".
        const auto* proprio = dynamic_cast<const EMovanta*>(&e);
        throw Exception(MensagemDe(e) + u"\r"_s
                        + QString::fromLatin1(proprio ? proprio->ClassName() : "Exception"));
    }
}
