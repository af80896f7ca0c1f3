/*
 * Drives the dialog that spreads the exchanged or returned quantity of each product over the
 * delivery items of its origin orders. Construction loads orders and items, marks their deliveries
 * as in use and shows the first order; FormClose, or else the destructor, frees the marks. A typed
 * or distributed quantity is first an edit in cdsItens, becomes a row of cdsItensEntregas when
 * confirmed, and on OK turns into changes in FAlteracoes, which reach the caller's collection once
 * the configured rule is met. Pending edits belong to the shown order alone, because no other
 * order can be shown until they are settled.
 */
#include "sales/exchanges/redistribuicao_entregas.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/relogio.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "core/interface/relatorios/lista_inconsistencias.h"
#include "core/texto/cor_vcl.h"
#include "core/texto/formato_br.h"
#include "model/estoque/entregas/entregac.h"
#include "model/estoque/entregas/entregai.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/servicos/controle_entregas_controller.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramentrega.h"
#include "refdata/filiais/filiais.h"
#include "sales/exchanges/visao_redistribuicao_entregas.h"

#include <algorithm>
#include <cmath>

namespace {

const QString redistQuebra = QStringLiteral("\r\n");
// Given to the delivery items that carry the exchanged quantity; ConfereRedistribuicao recognises
// them by this status when it adds up what was distributed.
const QString redistStatusTroca = QStringLiteral("13");
const QString redistTipoTroca = QStringLiteral("D");

QString redistValor(double Valor)
{
    return formatoBR::numero(Valor, 2, true);
}

// A stored colour name as a grid colour; a system colour or none: invalid
// (the grid's default).
QColor redistCor(const QString& Nome)
{
    const std::optional<quint32> cor = corVcl::StringToColor(Nome.trimmed());
    if (!cor || (*cor & 0xFF000000u) != 0)
        return {};
    // The lowest byte is red and the third is blue: 0x0080FF gives red 255, green 128 and blue 0.
    return QColor(static_cast<int>(*cor & 0xFF), static_cast<int>((*cor >> 8) & 0xFF),
                  static_cast<int>((*cor >> 16) & 0xFF));
}

// The small tolerance absorbs floating-point noise: 2.5 leaves 0.5 and is fractional, while 3
// stored with a tiny error still counts as whole.
bool redistFracionario(double Valor)
{
    return std::abs(Valor - std::trunc(Valor)) > 1e-9;
}

}  // namespace

// The order of the steps matters: marking and filtering both read cdsItens, so the load comes
// first, and the marks are set before any row is shown. If marking fails, the exception leaves the
// constructor and no dialog exists.
TMotorRedistribuicaoEntregas::TMotorRedistribuicaoEntregas(IVisaoRedistribuicaoEntregas& Visao,
                                                           const TColDadosTrocaControleEntrega& Dados,
                                                           TColEntregai& Entregas, const QString& IdTroca,
                                                           const QString& Modo, bool Devolucao)
    : v_(Visao), FEntregas(Entregas), FIdTroca(IdTroca), FModo(Modo), FDevolucao(Devolucao)
{
    AjustaTextos();
    CarregaEntregas(Dados);
    MarcaEntregasEmUso(true);
    pedidoAtual_ = cdsPedidos.empty() ? -1 : 0;
    FiltraItensPedido();
    HabilitaBotoesEdicao();
    FQtdePedidos = static_cast<int>(cdsPedidos.size());
    // When only consulting, the typing column is hidden and the balance column takes over the
    // title "Quantidade", so the grid shows a single quantity. The editing and distribution panels
    // go too.
    if (Consulta()) {
        v_.DefinirSomenteLeitura(true);
        v_.MostrarColuna(IVisaoRedistribuicaoEntregas::ColQuantidade, false);
        v_.DefinirTituloColuna(IVisaoRedistribuicaoEntregas::ColSaldo, QStringLiteral("Quantidade"));
        for (const char* c : {"btnConfirmaEdicao", "btnCancelaEdicao"}) {
            v_.Habilitar(QLatin1String(c), false);
            v_.Mostrar(QLatin1String(c), false);
        }
        v_.Mostrar(QStringLiteral("pnlEdicao"), false);
        v_.Mostrar(QStringLiteral("pnlRedistribuicao"), false);
    } else {
        v_.Mostrar(QStringLiteral("pnlRedistribuicao"), true);
    }
}

TMotorRedistribuicaoEntregas::~TMotorRedistribuicaoEntregas()
{
    try {
        FormClose();
    } catch (...) {
        // The marks of a dialog that failed to close stay for the next one
        // to free; nothing may leave a destructor.
    }
}

// ---------------------------------------------------------------------------
// Texts and loading

QString TMotorRedistribuicaoEntregas::palavraTroca() const
{
    return FDevolucao ? QStringLiteral("devolução") : QStringLiteral("troca");
}

QString TMotorRedistribuicaoEntregas::palavraTrocada() const
{
    return FDevolucao ? QStringLiteral("devolvida") : QStringLiteral("trocada");
}

QString TMotorRedistribuicaoEntregas::palavraTrocas() const
{
    return FDevolucao ? QStringLiteral("devoluções") : QStringLiteral("trocas");
}

void TMotorRedistribuicaoEntregas::AjustaTextos()
{
    const QString titulo = FDevolucao ? QStringLiteral("Redistribuição de Devoluções na Entrega")
                                      : QStringLiteral("Redistribuição de Trocas na Entrega");
    v_.DefinirTitulo(titulo);
    v_.DefinirTexto(QStringLiteral("gbRedistribuicao"), titulo);
    v_.DefinirTituloColuna(IVisaoRedistribuicaoEntregas::ColQuantidade,
                           FDevolucao ? QStringLiteral("Quantidade Devolvida") : QStringLiteral("Quantidade Trocada"));
    v_.DefinirTexto(QStringLiteral("lblDicaItem"),
                    QStringLiteral("Clique para visualizar a quantidade informada na ") + palavraTroca()
                        + QStringLiteral(" para cada item"));
    v_.DefinirTexto(QStringLiteral("lblQuantidadeInformada"),
                    QStringLiteral("Quantidade informada na ") + palavraTroca() + QLatin1Char(':'));
    v_.DefinirTexto(QStringLiteral("lblNumeroTroca"),
                    FDevolucao ? QStringLiteral("Número Pedido Devolução:") : QStringLiteral("Número Troca:"));
    // A return shows only the last 8 characters of the identifier; a shorter one is shown whole.
    v_.DefinirTexto(QStringLiteral("lblIdTroca"), FDevolucao ? FIdTroca.right(8) : FIdTroca);
}

// Fills cdsPedidos with the distinct origin orders and cdsItens with a row for each delivery item
// of each line received. An order can be listed without items, so the code that shows items has to
// cope with an empty list.
void TMotorRedistribuicaoEntregas::CarregaEntregas(const TColDadosTrocaControleEntrega& Dados)
{
    cdsPedidos.clear();
    cdsItens.clear();
    if (Dados.Count() == 0)
        return;
    TParametrosBO* parametros = TParametrosBO::get();
    const std::shared_ptr<const TParamentrega> paramentrega = parametros->RetornaParamentrega();
    const std::shared_ptr<const TParafat> parafat = parametros->RetornaParafat();
    // Without delivery parameters the rule counts as 0, which skips nothing here.
    const int regraMenor = paramentrega ? paramentrega->GetREGRAQTDINFORMADAMENORTROCADA() : 0;
    const bool controlaLote = parafat && parafat->GetControlelote() == QLatin1String("S");
    const bool inclusao = FModo == QLatin1String("I");
    TProdutoBO* produtos = TProdutoBO::get();

    FCarregando = true;
    for (int i = 0; i < Dados.Count(); ++i) {
        const TDadosTrocaControleEntrega* d = Dados.GetItem(i);
        // Skipped before its order is registered, so under rule 2 an order is listed only if at
        // least one of its lines fits the delivery quantity. A line of 5 against a delivery
        // quantity of 3 is left out.
        if (inclusao && regraMenor == 2 && d->Quantidade > d->QuantidadeEntrega())
            continue;
        // Several lines can come from the same order; company, type and code together identify it,
        // and it is listed once.
        const auto existe = std::find_if(cdsPedidos.begin(), cdsPedidos.end(), [&](const TPedido& p) {
            return p.CodEmpresa == d->Codempresaorigem && p.TipoPedido == d->Tipodoctoorigem
                   && p.CodPedido == d->Coddoctoorigem;
        });
        if (existe == cdsPedidos.end())
            cdsPedidos.push_back({d->Codempresaorigem, d->Tipodoctoorigem, d->Coddoctoorigem});
        // On inclusion, a line that is deducted automatically keeps its order in the list but
        // offers no items to distribute.
        if ((inclusao && d->AbateAutomatico) || !d->ItensEntrega)
            continue;
        for (int j = 0; j < d->ItensEntrega->Count(); ++j) {
            const TEntregai* e = d->ItensEntrega->GetItem(j);
            TItem item;
            item.IdEntregaI = e->GetIdentregai();
            item.CodProd = e->GetCodprod();
            produtos->RetornaDescricao(item.CodProd, item.Descricao);
            item.Fracionado = produtos->VerificaProdutoFracionado(item.CodProd, 1.1);
            item.TipoEntrega = e->GetTipoentrega();
            item.DataEntrega = e->GetDatapentrega();
            item.CodStatus = e->GetStatus();
            item.StatusEntrega = TControleEntregasController::RetornaDescricaoStatus(item.CodStatus);
            if (controlaLote) {
                item.Codlote = e->GetCodlote();
                // The lot stored on the item has precedence; the lookup by item identifier is only
                // made when it is blank.
                if (item.Codlote.trimmed().isEmpty())
                    item.Codlote = TControleEntregasController::RetornaCodloteItemEntrega(item.IdEntregaI);
                // The lot column appears with the first lot found, and the flag keeps later rows
                // from asking for it again. If no row has a lot, the column is hidden after the
                // loop.
                if (!item.Codlote.trimmed().isEmpty() && !lotesVisiveis_) {
                    lotesVisiveis_ = true;
                    v_.MostrarColuna(IVisaoRedistribuicaoEntregas::ColLote, true);
                }
            }
            // What was already exchanged is added back, so the row offers the full balance: 6 left
            // with 4 exchanged gives 10.
            item.SaldoEntrega = e->GetQuantidadeTrocada() > 0 ? e->GetQuantidade() + e->GetQuantidadeTrocada()
                                                              : e->GetQuantidade();
            // Lines deducted automatically get this far only outside inclusion; for an exchange
            // they start with the item's quantity filled in, for a return with 0.
            item.Quantidade = d->AbateAutomatico && !FDevolucao ? e->GetQuantidade() : 0;
            item.CodEmpresa = e->GetCodempresa();
            item.TipoPedido = d->Tipodoctoorigem;
            item.CodPedido = d->Coddoctoorigem;
            item.IDEntregaC = d->Identregac;
            // The quantity of the whole line is repeated on each of its delivery items. It is a
            // limit for their sum, not a quantity of the single row.
            item.QtdTroca = d->Quantidade;
            cdsItens.push_back(item);
        }
    }
    FCarregando = false;
    if (!lotesVisiveis_)
        v_.MostrarColuna(IVisaoRedistribuicaoEntregas::ColLote, false);
    // Rows of one product must be adjacent: redistribui starts a new remainder and
    // ConfereRedistribuicao a new check whenever the product code changes. The item identifier
    // then fixes the order in which the balances are used up.
    std::stable_sort(cdsItens.begin(), cdsItens.end(), [](const TItem& a, const TItem& b) {
        return a.CodProd != b.CodProd ? a.CodProd < b.CodProd : a.IdEntregaI < b.IdEntregaI;
    });
}

// Sets or frees the in-use marks of the deliveries behind cdsItens. marcadas_ records each mark
// that succeeded, so that freeing touches exactly those.
void TMotorRedistribuicaoEntregas::MarcaEntregasEmUso(bool EmUso)
{
    if (!EmUso) {
        // Only what this dialog marked is freed.
        const auto marcadas = std::move(marcadas_);
        // The list is emptied before the calls, so a release that throws is not attempted again by
        // a later call.
        marcadas_.clear();
        for (const auto& [empresa, id] : marcadas)
            TControleEntregasController::MarcaEntregaEmUso(empresa, id, false);
        return;
    }
    try {
        for (const TItem& i : cdsItens) {
            // Several items share one delivery, and the pair of company and delivery identifier
            // makes sure it is marked once.
            const std::pair<QString, int> chave(i.CodEmpresa, i.IDEntregaC);
            if (std::find(marcadas_.begin(), marcadas_.end(), chave) != marcadas_.end())
                continue;
            TControleEntregasController::MarcaEntregaEmUso(chave.first, chave.second, true);
            marcadas_.push_back(chave);
        }
    } catch (...) {
        // An exception in the constructor means the destructor will not run, so the marks already
        // made have to be freed here before the exception goes on.
        try {
            MarcaEntregasEmUso(false);
        } catch (...) {
            // The first failure is the one the caller hears of.
        }
        fechado_ = true;
        throw;
    }
}

// ---------------------------------------------------------------------------
// Showing

TMotorRedistribuicaoEntregas::TPedido* TMotorRedistribuicaoEntregas::pedidoMostrado()
{
    // Null when no order is shown, as with an empty load.
    if (pedidoMostrado_ < 0 || pedidoMostrado_ >= static_cast<int>(cdsPedidos.size()))
        return nullptr;
    return &cdsPedidos[static_cast<size_t>(pedidoMostrado_)];
}

// Linha is a grid row: mostrados_ turns it into an index of cdsItens. A row out of range throws,
// because both steps use at().
const TMotorRedistribuicaoEntregas::TItem& TMotorRedistribuicaoEntregas::itemMostrado(int Linha) const
{
    return cdsItens.at(static_cast<size_t>(mostrados_.at(static_cast<size_t>(Linha))));
}

// Needs a current row; with itemAtual_ at -1 the lookup throws, so callers check for rows or set
// the index first.
TMotorRedistribuicaoEntregas::TItem& TMotorRedistribuicaoEntregas::itemAtual()
{
    return cdsItens.at(static_cast<size_t>(mostrados_.at(static_cast<size_t>(itemAtual_))));
}

double TMotorRedistribuicaoEntregas::QuantidadeItem(int Linha) const
{
    return itemMostrado(Linha).Quantidade;
}

bool TMotorRedistribuicaoEntregas::ItemEditado(int Linha) const
{
    return itemMostrado(Linha).Editado;
}

std::vector<std::pair<int, double>> TMotorRedistribuicaoEntregas::Confirmados() const
{
    std::vector<std::pair<int, double>> r;
    for (const TConfirmado& c : cdsItensEntregas)
        r.emplace_back(c.IDEntregaI, c.Quantidade);
    return r;
}

void TMotorRedistribuicaoEntregas::mostraPedidos()
{
    QList<QStringList> linhas;
    for (const TPedido& p : cdsPedidos)
        linhas << QStringList{p.CodEmpresa, p.TipoPedido, p.CodPedido};
    v_.MostrarPedidos(linhas, pedidoAtual_);
}

void TMotorRedistribuicaoEntregas::mostraItens()
{
    QList<QStringList> linhas;
    QList<QColor> cores;
    for (const int i : mostrados_) {
        const TItem& it = cdsItens[static_cast<size_t>(i)];
        // The cells follow the column order of the grid, with one colour added per row. A date in
        // the year 1900 or before is shown blank, just like an invalid one.
        linhas << QStringList{it.CodProd,
                              it.Descricao,
                              it.Codlote,
                              it.TipoEntrega,
                              it.DataEntrega.isValid() && it.DataEntrega.date().year() > 1900
                                  ? formatoBR::data(it.DataEntrega.date())
                                  : QString(),
                              it.StatusEntrega,
                              redistValor(it.SaldoEntrega),
                              redistValor(it.Quantidade)};
        cores << redistCor(TControleEntregasController::RetornaCorStatus(it.CodStatus));
    }
    v_.MostrarItens(linhas, cores, itemAtual_);
}

// Shows the items of the current order. mostrados_ keeps indexes rather than copies, so edits go
// straight to cdsItens; they stay valid because cdsItens is neither resized nor reordered after
// the load.
void TMotorRedistribuicaoEntregas::FiltraItensPedido()
{
    // From here on the selected and the shown order agree. They differ only between a click on
    // another order and the answer about pending edits.
    pedidoMostrado_ = pedidoAtual_;
    mostrados_.clear();
    if (const TPedido* p = pedidoMostrado())
        for (size_t i = 0; i < cdsItens.size(); ++i) {
            const TItem& it = cdsItens[i];
            if (it.CodEmpresa.toUpper() == p->CodEmpresa.toUpper() && it.TipoPedido.toUpper() == p->TipoPedido.toUpper()
                && it.CodPedido.toUpper() == p->CodPedido.toUpper())
                mostrados_.push_back(static_cast<int>(i));
        }
    itemAtual_ = mostrados_.empty() ? -1 : 0;
    mostraPedidos();
    mostraItens();
    // The product details stay hidden until a row is chosen or typed in.
    MostraDadosProduto(false);
}

// Shows or hides the product labels; with no current row they are hidden even when asked for.
void TMotorRedistribuicaoEntregas::MostraDadosProduto(bool Mostrar)
{
    for (const char* c : {"lblProduto", "lblDescricaoProduto", "lblQuantidadeInformada", "lblQtdTroca"})
        v_.Mostrar(QLatin1String(c), Mostrar && itemAtual_ >= 0);
    if (!Mostrar || itemAtual_ < 0)
        return;
    const TItem& it = itemAtual();
    v_.DefinirTexto(QStringLiteral("lblDescricaoProduto"), it.CodProd + QStringLiteral(" - ") + it.Descricao);
    v_.DefinirTexto(QStringLiteral("lblQtdTroca"), redistValor(it.QtdTroca));
}

void TMotorRedistribuicaoEntregas::FormShow()
{
    // The usage record of the caption is the base form's, on showing.
    v_.Focar(QStringLiteral("grdItens"));
}

// Both the window and the destructor may call this; the flag makes the second call do nothing. It
// is set before the release, so a failed release is not repeated.
void TMotorRedistribuicaoEntregas::FormClose()
{
    if (fechado_)
        return;
    fechado_ = true;
    MarcaEntregasEmUso(false);
}

// ---------------------------------------------------------------------------
// Choosing rows and typing

void TMotorRedistribuicaoEntregas::grdPedidosCellClick(int Linha)
{
    if (Linha < 0 || Linha >= static_cast<int>(cdsPedidos.size()))
        return;
    // The selection moves before the question is asked: if the edits are discarded,
    // VerificaEdicaoPendente already shows the new order, and if they are kept it puts the
    // selection back.
    pedidoAtual_ = Linha;
    if (!VerificaEdicaoPendente(true))
        FiltraItensPedido();
}

void TMotorRedistribuicaoEntregas::grdItensCellClick(int Linha)
{
    if (Linha < 0 || Linha >= static_cast<int>(mostrados_.size()))
        return;
    itemAtual_ = Linha;
    MostraDadosProduto();
}

// Accepts digits, the decimal comma and backspace (character 8).
bool TMotorRedistribuicaoEntregas::grdItensKeyPress(QChar Tecla)
{
    return Tecla.isDigit() || Tecla == QLatin1Char(',') || Tecla == QChar(8);
}

// Up and Down move between rows and count as used even at either end of the list. Tab and Enter go
// to the next row and, after the last one, leave the grid.
bool TMotorRedistribuicaoEntregas::grdItensKeyDown(int Tecla)
{
    if (Tecla == TeclaCima || Tecla == TeclaBaixo) {
        const int destino = itemAtual_ + (Tecla == TeclaBaixo ? 1 : -1);
        if (destino >= 0 && destino < static_cast<int>(mostrados_.size())) {
            itemAtual_ = destino;
            mostraItens();
            MostraDadosProduto();
        }
        return true;
    }
    if (Tecla != TeclaTab && Tecla != TeclaEnter)
        return false;
    if (itemAtual_ + 1 < static_cast<int>(mostrados_.size())) {
        ++itemAtual_;
        mostraItens();
        MostraDadosProduto();
        return true;
    }
    // After the last row the focus goes to confirming if there is something to confirm, otherwise
    // straight to OK.
    if (v_.Habilitado(QStringLiteral("btnConfirmaEdicao")) && v_.Visivel(QStringLiteral("btnConfirmaEdicao")))
        v_.Focar(QStringLiteral("btnConfirmaEdicao"));
    else
        v_.Focar(QStringLiteral("btnOk"));
    return true;
}

void TMotorRedistribuicaoEntregas::grdItensExit()
{
    HabilitaBotoesEdicao();
}

// Takes the text typed in the quantity cell of a row. The row becomes current first, because
// quantidadeAlterada and its checks work on the current item.
void TMotorRedistribuicaoEntregas::cdsItensQuantidadeSetText(int Linha, const QString& Texto)
{
    if (Consulta() || Linha < 0 || Linha >= static_cast<int>(mostrados_.size()))
        return;
    itemAtual_ = Linha;
    const std::optional<double> valor = formatoBR::lerNumero(Texto.trimmed());
    // Text that is not a number leaves the quantity untouched; redrawing the grid puts the old
    // value back in the cell.
    if (!valor) {
        mostraItens();
        return;
    }
    quantidadeAlterada(*valor);
    mostraItens();
}

// The value is stored before it is checked, since ValidaQuantidadeEntrega reads it from the item
// and includes it in the product's sum. A refused value has been set to 0 by then and does not
// mark the row as edited here.
void TMotorRedistribuicaoEntregas::quantidadeAlterada(double Valor)
{
    itemAtual().Quantidade = Valor;
    MostraDadosProduto();
    if (!ValidaQuantidadeEntrega())
        return;
    itemAtual().Editado = true;
    HabilitaBotoesEdicao();
}

// Checks the current item in three steps: whole units where the product is not fractional, the
// balance of its own row, and the sum of the product against the exchanged quantity. A failure
// warns, zeroes this row only and returns the focus to the grid.
bool TMotorRedistribuicaoEntregas::ValidaQuantidadeEntrega()
{
    TItem& it = itemAtual();
    const auto falha = [&](const QString& Mensagem) {
        TMessageUtil::MostrarAlerta(Mensagem);
        it.Quantidade = 0;
        v_.Focar(QStringLiteral("grdItens"));
        return false;
    };
    if (!it.Fracionado && redistFracionario(it.Quantidade))
        return falha(QStringLiteral("O item não pode ser fracionado."));
    // The margin of 0.0001 lets rounding differences through: 5.00005 passes against a balance of
    // 5, 5.01 does not.
    if (it.Quantidade - it.SaldoEntrega > 0.0001)
        return falha(QStringLiteral("Quantidade ") + palavraTrocada()
                     + QStringLiteral(" informada é maior que o saldo a entregar."));
    // All shown rows of the product count together. With 5 exchanged and 3 already on one row,
    // typing 3 on another makes 6 and is refused, and the first row keeps its 3.
    double soma = 0;
    for (const int i : mostrados_)
        if (cdsItens[static_cast<size_t>(i)].CodProd == it.CodProd)
            soma += cdsItens[static_cast<size_t>(i)].Quantidade;
    if (soma > 0 && soma - it.QtdTroca > 0.0001)
        return falha(QStringLiteral("Quantidade ") + palavraTrocada()
                     + QStringLiteral(" informada é maior que o saldo informado na troca."));
    return true;
}

// ---------------------------------------------------------------------------
// Editing

bool TMotorRedistribuicaoEntregas::ExisteItemEmEdicao() const
{
    return std::any_of(mostrados_.begin(), mostrados_.end(),
                       [&](int i) { return cdsItens[static_cast<size_t>(i)].Editado; });
}

// The buttons follow the edit marks, so this has to be called after each step that sets or clears
// them.
void TMotorRedistribuicaoEntregas::HabilitaBotoesEdicao()
{
    const bool editando = !Consulta() && ExisteItemEmEdicao();
    v_.Habilitar(QStringLiteral("btnConfirmaEdicao"), editando);
    v_.Habilitar(QStringLiteral("btnCancelaEdicao"), editando);
}

// Returns true whenever there were pending edits, whatever the answer, so the caller must not go
// on with its own action. With Perguntar false it only reports.
bool TMotorRedistribuicaoEntregas::VerificaEdicaoPendente(bool Perguntar)
{
    if (!ExisteItemEmEdicao())
        return false;
    if (Perguntar) {
        const TPedido* p = pedidoMostrado();
        const QString pedido = p ? p->TipoPedido + QLatin1Char('-') + p->CodPedido : QString();
        if (TMessageUtil::Confirmar(QStringLiteral("Existe item em edição para o pedido ") + pedido
                                    + QLatin1Char('.') + redistQuebra
                                    + QStringLiteral("Deseja descartar as alterações?"))) {
            // Discarding works on the rows still shown, so it has to come before FiltraItensPedido
            // replaces them with those of the newly selected order.
            DescartaEdicao();
            HabilitaBotoesEdicao();
            FiltraItensPedido();
        } else {
            // The edits stay, and so do the items shown: the selection goes
            // back to their order.
            pedidoAtual_ = pedidoMostrado_;
            mostraPedidos();
        }
    }
    return true;
}

// Records a row as confirmed. The previous confirmation with the same product, item, delivery and
// company is removed first, so confirming twice replaces the quantity instead of adding to it.
void TMotorRedistribuicaoEntregas::ConfirmaItem(const TItem& Item)
{
    const auto mesmo = [&](const TConfirmado& c) {
        return c.CodProd == Item.CodProd && c.IDEntregaI == Item.IdEntregaI && c.IDEntregaC == Item.IDEntregaC
               && c.CodEmpresa == Item.CodEmpresa;
    };
    cdsItensEntregas.erase(std::remove_if(cdsItensEntregas.begin(), cdsItensEntregas.end(), mesmo),
                           cdsItensEntregas.end());
    // Tested after the removal: confirming a row with 0 withdraws what had been confirmed for it.
    if (Item.Quantidade <= 0)
        return;
    TConfirmado c;
    c.CodEmpresa = Item.CodEmpresa;
    c.TipoPedido = Item.TipoPedido;
    c.CodPedido = Item.CodPedido;
    c.CodProd = Item.CodProd;
    c.SaldoEntrega = Item.SaldoEntrega;
    c.Quantidade = Item.Quantidade;
    c.CodStatus = Item.CodStatus;
    c.IDEntregaI = Item.IdEntregaI;
    c.IDEntregaC = Item.IDEntregaC;
    c.QtdTroca = Item.QtdTroca;
    c.TipoentregaOriginal = Item.TipoEntrega;
    c.Codlote = Item.Codlote;
    cdsItensEntregas.push_back(c);
}

// Runs before ConfirmaEdicao, so an edited row that then fails its check is left without its
// earlier confirmation.
void TMotorRedistribuicaoEntregas::RemoveConfirmados()
{
    // The rows edited again replace what was confirmed for them; a row
    // confirmed earlier and left alone stays confirmed, as the grid shows.
    for (const int i : mostrados_) {
        const TItem& it = cdsItens[static_cast<size_t>(i)];
        if (!it.Editado)
            continue;
        cdsItensEntregas.erase(std::remove_if(cdsItensEntregas.begin(), cdsItensEntregas.end(),
                                              [&](const TConfirmado& c) {
                                                  return c.IDEntregaI == it.IdEntregaI && c.CodProd == it.CodProd
                                                         && c.IDEntregaC == it.IDEntregaC
                                                         && c.CodEmpresa == it.CodEmpresa;
                                              }),
                               cdsItensEntregas.end());
    }
}

// Checks the edited rows again and confirms those that pass. A row that fails keeps its edit mark,
// which leaves the confirm and cancel buttons enabled.
void TMotorRedistribuicaoEntregas::ConfirmaEdicao()
{
    const int atual = itemAtual_;
    for (size_t k = 0; k < mostrados_.size(); ++k) {
        TItem& it = cdsItens[static_cast<size_t>(mostrados_[k])];
        if (!it.Editado)
            continue;
        // ValidaQuantidadeEntrega looks at the current item, so the index follows the loop and is
        // put back afterwards.
        itemAtual_ = static_cast<int>(k);
        if (ValidaQuantidadeEntrega()) {
            ConfirmaItem(it);
            it.Editado = false;
        }
    }
    itemAtual_ = atual;
}

// Clears every shown row, not just the edited ones: quantities go to 0 and confirmations made
// earlier for this order are removed as well.
void TMotorRedistribuicaoEntregas::DescartaEdicao()
{
    for (const int i : mostrados_) {
        TItem& it = cdsItens[static_cast<size_t>(i)];
        cdsItensEntregas.erase(std::remove_if(cdsItensEntregas.begin(), cdsItensEntregas.end(),
                                              [&](const TConfirmado& c) {
                                                  return c.IDEntregaI == it.IdEntregaI && c.CodProd == it.CodProd
                                                         && c.IDEntregaC == it.IDEntregaC
                                                         && c.CodEmpresa == it.CodEmpresa;
                                              }),
                               cdsItensEntregas.end());
        it.Quantidade = 0;
        it.Editado = false;
    }
}

// Touches the quantities only; edit marks and confirmations stay, unlike in DescartaEdicao.
void TMotorRedistribuicaoEntregas::ZeraQuantidades()
{
    for (const int i : mostrados_)
        cdsItens[static_cast<size_t>(i)].Quantidade = 0;
}

void TMotorRedistribuicaoEntregas::btnConfirmaEdicaoClick()
{
    if (Consulta())
        return;
    // The warning needs both conditions: no edit in this order and nothing confirmed in any order.
    if (cdsItensEntregas.empty() && !ExisteItemEmEdicao())
        TMessageUtil::MostrarAlerta(QStringLiteral("Não existe item em edição para este pedido."));
    else
        RemoveConfirmados();
    ConfirmaEdicao();
    HabilitaBotoesEdicao();
    mostraItens();
    // With a single order and no edit left there is nothing more to do in the grid, so the focus
    // moves to OK.
    if (FQtdePedidos == 1 && !v_.Habilitado(QStringLiteral("btnConfirmaEdicao"))
        && !v_.Habilitado(QStringLiteral("btnCancelaEdicao")))
        v_.Focar(QStringLiteral("btnOk"));
}

void TMotorRedistribuicaoEntregas::btnCancelaEdicaoClick()
{
    if (Consulta())
        return;
    DescartaEdicao();
    HabilitaBotoesEdicao();
    mostraItens();
}

// Spreads each product's exchanged quantity over its rows, filling each balance before going to
// the next. With 10 exchanged and balances of 4, 3 and 8, going down gives 4, 3 and 3, and going
// up gives 8 to the last row, 2 to the middle one and nothing to the first. The result is still an
// edit that has to be confirmed.
void TMotorRedistribuicaoEntregas::redistribui(bool CimaParaBaixo)
{
    if (Consulta() || mostrados_.empty())
        return;
    // Old quantities would count in the product's sum and make the check refuse the new ones.
    ZeraQuantidades();
    double restante = 0;
    QString produto;
    bool primeiro = true;
    const int n = static_cast<int>(mostrados_.size());
    for (int k = 0; k < n; ++k) {
        itemAtual_ = CimaParaBaixo ? k : n - 1 - k;
        TItem& it = itemAtual();
        // The rows are sorted by product, so a change of code in either direction means a new
        // product and a fresh remainder.
        if (primeiro || it.CodProd != produto) {
            primeiro = false;
            produto = it.CodProd;
            restante = it.QtdTroca;
        }
        if (restante > 0.001) {
            // Marked before the check, so the row stays an edit even if its quantity is refused.
            it.Editado = true;
            // Each quantity passes the checks of a typed one.
            quantidadeAlterada(it.SaldoEntrega - restante > 0.001 ? restante : it.SaldoEntrega);
            // The whole balance is subtracted even when only part was used. The remainder then
            // drops below zero, and the product's other rows are skipped: 3 left against a balance
            // of 8 gives -5.
            restante -= it.SaldoEntrega;
        }
    }
    // The loop leaves the index on the last row visited; the first one is made current again.
    itemAtual_ = 0;
    mostraItens();
    MostraDadosProduto();
    HabilitaBotoesEdicao();
}

void TMotorRedistribuicaoEntregas::btnRedistribuirCimaBaixoClick()
{
    redistribui(true);
}

void TMotorRedistribuicaoEntregas::btnRedistribuirBaixoCimaClick()
{
    redistribui(false);
}

void TMotorRedistribuicaoEntregas::btnInfoGeralClick()
{
    TMessageUtil::MostrarInformacao(
        QStringLiteral("Redistribuição de ") + palavraTrocas() + QStringLiteral(" na entrega:") + redistQuebra
        + redistQuebra + QStringLiteral("- Cima p/ Baixo: O sistema irá distribuir a ") + QStringLiteral("quantidade ")
        + palavraTrocada() + QStringLiteral(" de cima para ") + QStringLiteral("baixo de acordo com o saldo a entregar;")
        + redistQuebra + redistQuebra + QStringLiteral("- Baixo p/ Cima: O sistema ")
        + QStringLiteral("irá distribuir a quantidade ") + palavraTrocada()
        + QStringLiteral(" de baixo para cima de acordo com o saldo a entregar."));
}

// ---------------------------------------------------------------------------
// OK and leaving

int TMotorRedistribuicaoEntregas::regra() const
{
    const std::shared_ptr<const TParamentrega> p = TParametrosBO::get()->RetornaParamentrega();
    // Missing parameters count as rule 0, which demands no distribution.
    return p ? p->GetREGRAQTDINFORMADAMENORTROCADA() : 0;
}

bool TMotorRedistribuicaoEntregas::LiberaPorSenha()
{
    return ILiberacaoGerente::SolicitaRegistrada(true).Liberado;
}

// Decides whether OK may close with nothing confirmed. Rule 0 accepts silently, 1 warns and
// accepts, 2 warns and refuses, and 3 asks for a release by password.
bool TMotorRedistribuicaoEntregas::aceitaSemConfirmados()
{
    const QString mensagem = QStringLiteral("A quantidade informada na ") + palavraTroca()
                             + QStringLiteral(" não foi redistribuída entre as entregas.");
    switch (regra()) {
    case 0:
        return true;
    case 1:
        TMessageUtil::MostrarAlerta(mensagem);
        return true;
    case 2:
        TMessageUtil::MostrarAlerta(mensagem);
        return false;
    case 3:
        TMessageUtil::MostrarAlerta(mensagem + redistQuebra + redistQuebra
                                    + QStringLiteral("Favor informar a senha para liberação."));
        return LiberaPorSenha();
    // An unknown rule refuses here, whereas ConfereRedistribuicao lets it through.
    default:
        return false;
    }
}

// Turns the confirmed rows into changed and new delivery items in FAlteracoes. Each call starts a
// new collection, so pressing OK again after a refusal does not pile up the changes of the
// previous attempt.
void TMotorRedistribuicaoEntregas::MontaAlteracoesEntrega()
{
    FAlteracoes = std::make_unique<TColEntregai>();
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
    const QDateTime agora = relogio::agora();
    const TFiliais* filial = TSessao::getInstancia()->RetornaFilial();
    const QString logada = filial ? filial->GetCodempresa() : QString();
    for (const TConfirmado& c : cdsItensEntregas) {
        std::unique_ptr<TEntregac> entrega =
            TControleEntregasController::RetornaEntregaDocumento(c.CodEmpresa, c.CodPedido, c.TipoPedido);
        // If the order itself has no delivery and its type is not 55, the delivery is looked up
        // under the document from which that order was imported.
        if (!entrega && c.TipoPedido != QLatin1String("55")) {
            const std::unique_ptr<TPedidoc> pedido =
                TPedidocDaoImpl(conexao).RetornaPedido(c.CodEmpresa, c.TipoPedido, c.CodPedido, false);
            if (pedido)
                entrega = TControleEntregasController::RetornaEntregaDocumento(
                    pedido->GetCodEmpresaImportado(), pedido->GetCodpedidoimportado(),
                    pedido->GetTipopedidoimportado());
        }
        // A row whose delivery is not found yields no change, so the sum in ConfereRedistribuicao
        // comes out short for its product.
        if (!entrega || !entrega->Itens)
            continue;
        for (int i = 0; i < entrega->Itens->Count(); ++i) {
            // Shared ownership lets the item live on in FAlteracoes after the delivery read here
            // is destroyed at the end of the loop pass.
            const std::shared_ptr<TEntregai> item = entrega->Itens->Compartilhado(i);
            if (item->GetIdentregai() != c.IDEntregaI || item->GetCodprod() != c.CodProd)
                continue;
            // The status loaded with the dialog replaces the one just read, so it is also the one
            // saved as the original below.
            if (!c.CodStatus.trimmed().isEmpty())
                item->SetStatus(c.CodStatus);
            // The full balance was taken: the existing item itself becomes the exchange item. Its
            // status and delivery type are saved as originals before they are overwritten,
            // otherwise the old values would be lost.
            if (c.Quantidade == c.SaldoEntrega) {
                item->SetStatusOriginal(item->GetStatus());
                item->SetStatus(redistStatusTroca);
                item->SetTipoentregaOriginal(item->GetTipoentrega());
                item->SetCodlote(c.Codlote);
                item->SetTipoentrega(redistTipoTroca);
                item->SetIdtroca(FIdTroca);
                FAlteracoes->Adicionar(item);
            } else if (c.SaldoEntrega > c.Quantidade) {
                // Only part was taken, so the item is split: from an item of 10 with 4 exchanged,
                // the existing one keeps 6 and a new one is created with 4. Both go into the
                // changes, since saving only one would alter the total.
                item->SetQuantidade(item->GetQuantidade() - c.Quantidade);
                FAlteracoes->Adicionar(item);
                auto novo = std::make_shared<TEntregai>();
                novo->SetIditem(item->GetIditem());
                novo->SetIdentregai(TControleEntregasController::RetornaNovoIdEntregai());
                novo->SetIdentregac(c.IDEntregaC);
                // The new item gets the company of the session, which may differ from the company
                // of the order; without a session branch it is empty.
                novo->SetCodempresa(logada);
                novo->SetTipoentrega(redistTipoTroca);
                novo->SetStatus(redistStatusTroca);
                novo->SetCodprod(c.CodProd);
                novo->SetCodlote(c.Codlote);
                novo->SetQuantidade(c.Quantidade);
                novo->SetDatainiciostatus(agora);
                novo->SetHorainiciostatus(agora.toString(QStringLiteral("HH:mm")));
                novo->SetDatapentrega(agora);
                novo->SetIdtroca(FIdTroca);
                // A new item has no earlier type of its own, so it takes the one shown in the grid
                // for the row it was split from.
                novo->SetTipoentregaOriginal(c.TipoentregaOriginal);
                FAlteracoes->Adicionar(novo);
            }
        }
    }
}

bool TMotorRedistribuicaoEntregas::ConfereItensRedistribuidos()
{
    // Covers confirmed rows that led to no change at all; only rule 2 stops here.
    if (FAlteracoes->Count() == 0 && regra() == 2) {
        TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade informada na ") + palavraTroca()
                                    + QStringLiteral(" não foi redistribuída entre as entregas."));
        return false;
    }
    return true;
}

// Compares, product by product in each order, what the changes distribute with what was exchanged,
// and applies the rule to any difference. Rules 1 and 2 end at the first one, accepting or
// refusing; rule 3 goes through all orders and asks for the password once. Other rules accept.
bool TMotorRedistribuicaoEntregas::ConfereRedistribuicao()
{
    if (!FAlteracoes || FAlteracoes->Count() == 0)
        return false;
    const int r = regra();
    // The loop really shows each order in turn, because mostrados_ is its source of rows; the
    // user's selection is restored at the end.
    const int lembrado = pedidoAtual_;
    bool coletou = false;
    int resultado = -1;  // -1: go on, 0 refused, 1 accepted
    // The list is shared outside this object, so it is emptied before use and again on the way
    // out.
    listaInconsistencias::Limpar();
    for (size_t p = 0; p < cdsPedidos.size() && resultado < 0; ++p) {
        pedidoAtual_ = static_cast<int>(p);
        FiltraItensPedido();
        QString produto;
        bool primeiro = true;
        for (size_t k = 0; k < mostrados_.size() && resultado < 0; ++k) {
            const TItem& it = cdsItens[static_cast<size_t>(mostrados_[k])];
            // The first row stands for the product; the others would repeat the same comparison.
            if (!primeiro && it.CodProd == produto)
                continue;
            primeiro = false;
            produto = it.CodProd;
            double soma = 0;
            for (int a = 0; a < FAlteracoes->Count(); ++a) {
                // The status test leaves out the remainder of a split item. For the 10 split into
                // 6 and 4, only the 4 is added.
                const TEntregai* e = FAlteracoes->GetItem(a);
                if (e->GetCodprod() == it.CodProd && e->GetIdentregac() == it.IDEntregaC
                    && e->GetStatus() == redistStatusTroca)
                    soma += e->GetQuantidade();
            }
            // Too much counts as a difference just as too little does; up to 0.0001 is taken as
            // rounding.
            if (std::abs(soma - it.QtdTroca) <= 0.0001)
                continue;
            if (r == 1) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Existem itens onde a quantidade ") + palavraTrocada()
                                            + QStringLiteral(" não foi totalmente redistribuída."));
                resultado = 1;
            } else if (r == 2) {
                TMessageUtil::MostrarAlerta(QStringLiteral("A quantidade ") + redistValor(it.QtdTroca)
                                            + QStringLiteral(" informada na ") + palavraTroca()
                                            + QStringLiteral(" para o produto ") + it.CodProd
                                            + QStringLiteral(" não foi redistribuída entre")
                                            + QStringLiteral(" as entregas.") + redistQuebra + redistQuebra
                                            + QStringLiteral("Favor concluir a redistribuição."));
                resultado = 0;
            } else if (r == 3) {
                listaInconsistencias::Adicionar(it.CodProd, it.Descricao,
                                                QStringLiteral("Quantidade ") + redistValor(it.QtdTroca)
                                                    + QStringLiteral(" informada na ") + palavraTroca()
                                                    + QStringLiteral(" não foi redistribuída - Pedido: ")
                                                    + it.CodPedido,
                                                QStringLiteral("Pedido: ") + it.CodPedido, 1);
                coletou = true;
            }
        }
    }
    // Still -1 means no rule settled the matter, which counts as accepted unless rule 3 collected
    // differences.
    bool aceito = resultado != 0;
    if (resultado < 0 && r == 3 && coletou) {
        listaInconsistencias::Exibir();
        aceito = LiberaPorSenha();
    }
    listaInconsistencias::Limpar();
    pedidoAtual_ = lembrado;
    FiltraItensPedido();
    return aceito;
}

// Hands the changes to the caller's collection. A return shares the very same items, while an
// exchange receives copies that later changes to FAlteracoes do not affect.
void TMotorRedistribuicaoEntregas::DevolveAlteracoes()
{
    for (int i = 0; i < FAlteracoes->Count(); ++i) {
        const std::shared_ptr<TEntregai> item = FAlteracoes->Compartilhado(i);
        if (FDevolucao)
            FEntregas.Adicionar(item);
        else
            FEntregas.Adicionar(std::make_shared<TEntregai>(*item));
    }
}

// Builds the changes, checks them and hands them over, in that order. Any refusal returns before
// DevolveAlteracoes, so the caller's collection is untouched and the dialog stays open for
// correction.
void TMotorRedistribuicaoEntregas::btnOkClick()
{
    if (Consulta()) {
        v_.Fechar(false);
        return;
    }
    // Even after the edits are discarded this press ends here, and OK has to be pressed again.
    if (VerificaEdicaoPendente(true))
        return;
    // Must come before the checks and DevolveAlteracoes, because it creates the FAlteracoes that
    // they use.
    MontaAlteracoesEntrega();
    // With nothing confirmed the rule alone decides, and the dialog can close as accepted without
    // handing over any change.
    if (cdsItensEntregas.empty()) {
        if (aceitaSemConfirmados()) {
            aceito_ = true;
            v_.Fechar(true);
        }
        return;
    }
    if (!ConfereItensRedistribuidos())
        return;
    if (!ConfereRedistribuicao())
        return;
    DevolveAlteracoes();
    aceito_ = true;
    v_.Fechar(true);
}

void TMotorRedistribuicaoEntregas::btnSairClick()
{
    FEntregas.LiberarItens();
    aceito_ = false;
    v_.Fechar(false);
}
