/*
 * Runs a modal window that searches received CT-e by period, supplier, number and series and hands
 * one back to the caller. FSelecionaCte creates the window, runs it and then reads nota_, which
 * starts as the caller's record and changes only when okClick accepts a row. Searches go through
 * bo_, and carregaGrid puts their result into lista_ and the grid, where the same index means the
 * same CT-e. btnOk stays off until a search finds something, so a CT-e loaded at opening is shown
 * but cannot be confirmed before that.
 */
#include "invoicing/dialogs/invoicedata/screens/selecao_cte_recebido.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/linha_periodo.h"
#include "core/texto/formato_br.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"
#include "model/produto/cadastro/screens/fre_fornecedor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmSelecaoCteRecebido::TFrmSelecaoCteRecebido(const TNotaAnuladaCte& Nota, const QString& Operacao,
                                               const QString& CodPedido, QWidget* Dono)
    : QDialog(Dono),
      bo_(std::make_unique<TSelecaoCteRecebidoBO>(TConexao::get()->GetConexao())),
      nota_(Nota),
      operacao_(Operacao),
      codPedido_(CodPedido)
{
    setObjectName(u"FrmSelecaoCteRecebido"_s);
    setWindowTitle(u"Seleção de CT-e recebido"_s);
    auto* layout = new QVBoxLayout(this);
    auto* filtros = new QGridLayout;
    const auto data = [this](const QString& Nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setInputMask(u"99/99/9999;_"_s);
        return e;
    };
    edtDataIni = data(u"edtDataIni"_s);
    edtDataFim = data(u"edtDataFim"_s);
    frameFornece = new TFreFornecedor(this);
    frameFornece->setObjectName(u"frameFornece"_s);
    edtNumeroCte = new QLineEdit(this);
    edtNumeroCte->setObjectName(u"edtNumeroCte"_s);
    edtNumeroCte->setMaxLength(15);
    edtSerie = new QLineEdit(this);
    edtSerie->setObjectName(u"edtSerie"_s);
    edtSerie->setMaxLength(3);
    // setText does not emit textEdited, so rewriting the text in capitals does not call this
    // handler again.
    for (QLineEdit* e : {edtNumeroCte, edtSerie})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            if (t != t.toUpper())
                e->setText(t.toUpper());
        });
    btnPesquisa = new QPushButton(u"&Pesquisa"_s, this);
    btnPesquisa->setObjectName(u"btnPesquisa"_s);
    PMontaLinhaPeriodo(filtros, 0, this, u"Período"_s, edtDataIni, edtDataFim);
    filtros->addWidget(frameFornece, 1, 0, 1, 4);
    filtros->addWidget(new QLabel(u"Número CT-e"_s, this), 2, 0);
    filtros->addWidget(edtNumeroCte, 2, 1);
    filtros->addWidget(new QLabel(u"Série"_s, this), 2, 2);
    filtros->addWidget(edtSerie, 2, 3);
    filtros->addWidget(btnPesquisa, 2, 4);
    gridCte = new QTableWidget(0, 7, this);
    gridCte->setObjectName(u"gridCte"_s);
    gridCte->setHorizontalHeaderLabels({u"CT-e"_s, u"Série"_s, u"Data Emissão"_s, u"Fornecedor"_s,
                                        u"Tipo de Operação"_s, u"CFOP's"_s, u"Valor"_s});
    gridCte->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridCte->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridCte->setSelectionMode(QAbstractItemView::SingleSelection);
    gridCte->verticalHeader()->hide();
    btnOk = new QPushButton(u"&OK"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnOk->setEnabled(false);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    // In a QDialog, Enter in a field would otherwise press an auto-default button.
    for (QPushButton* b : {btnPesquisa, btnOk, btnLimpar, btnSair})
        b->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(btnSair);
    layout->addLayout(filtros);
    layout->addWidget(gridCte, 1);
    layout->addLayout(botoes);
    resize(760, 420);
    frameFornece->Configura(TConexao::get()->GetConexao(), btnPesquisa, false, nullptr, true);
    connect(btnPesquisa, &QPushButton::clicked, this, [this] { guardaDialogo([this] { pesquisaClick(); }); });
    connect(btnOk, &QPushButton::clicked, this, [this] { okClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { limparClick(); });
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    // click() does nothing on a disabled button, so a double click obeys the same rule as btnOk.
    connect(gridCte, &QTableWidget::cellDoubleClicked, btnOk, &QPushButton::click);
    // Comes last because it fills gridCte, which must exist by now. It leaves btnOk disabled.
    carregaGrid(bo_->CteInformado(nota_));
}

TFrmSelecaoCteRecebido::~TFrmSelecaoCteRecebido() = default;

// The window is built inside the try, so a failing query in its constructor also gets the prefix.
bool TFrmSelecaoCteRecebido::FSelecionaCte(TNotaAnuladaCte& Nota, const QString& Operacao, const QString& CodPedido,
                                           bool& Confirmado)
{
    Confirmado = false;
    try {
        TFrmSelecaoCteRecebido tela(Nota, Operacao, CodPedido);
        Confirmado = dialogoModal::executar(tela) == QDialog::Accepted;
        const TNotaAnuladaCte& r = tela.Nota();
        // Leaving without OK still counts as chosen when the record that came in has a number and
        // a total above zero. Number 000000123 with total 150.00 closed by Sair returns true with
        // Confirmado false; with total 0 it returns false.
        const bool escolhido = Confirmado || (!r.NumeroNf.trimmed().isEmpty() && r.TotalNf > 0);
        if (escolhido)
            Nota = r;
        return escolhido;
    } catch (const std::exception& e) {
        throw Exception(u"Houve um erro ao verificar o CTE utilizado para anulação de frete.\r"_s + MensagemDe(e));
    }
}

void TFrmSelecaoCteRecebido::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFrmSelecaoCteRecebido::carregaGrid(const QList<TCteRecebido>& Lista)
{
    // An empty result leaves the earlier rows and lista_ as they were; pesquisaClick relies on
    // this after a search that finds nothing.
    if (Lista.isEmpty())
        return;
    lista_ = Lista;
    // Row i must keep showing lista_[i], because okClick uses the grid row as the index. Sorting
    // the grid alone would make OK take another CT-e.
    gridCte->setRowCount(lista_.size());
    for (int i = 0; i < lista_.size(); ++i) {
        const TCteRecebido& c = lista_.at(i);
        const QStringList textos = {c.NumeroNf, c.Serie, formatoBR::data(c.DtEmissao.date()), c.Nome, c.Descricao,
                                    c.Nop, formatoBR::numero(c.TotalNf, 2)};
        for (int k = 0; k < textos.size(); ++k)
            gridCte->setItem(i, k, new QTableWidgetItem(textos.at(k)));
    }
    // Also makes row 0 the current row, which is what okClick reads.
    gridCte->selectRow(0);
}

bool TFrmSelecaoCteRecebido::validaPeriodo()
{
    QString ini = edtDataIni->text(), fim = edtDataFim->text();
    // The input mask leaves its slashes in the text of a blank field, so they are removed before
    // testing for emptiness.
    const auto vazia = [](const QString& T) { return QString(T).remove(u'/').trimmed().isEmpty(); };
    // With either date blank there is no pair to compare. The blank one becomes an invalid QDate
    // in FPesquisaCte, and PesquisaCte puts a wide limit in its place.
    if (vazia(ini) || vazia(fim))
        return true;
    return FValidaPeriodo(ini, fim, true, true, u"Data Inicial"_s, u"Data Final"_s, u"Fim"_s, edtDataIni,
                          edtDataFim);
}

// Sends the filters as typed; trimming and padding are left to PesquisaCte. Returns whether
// anything was found and switches btnOk accordingly.
bool TFrmSelecaoCteRecebido::FPesquisaCte()
{
    const auto data = [](const QLineEdit* E) { return QDate::fromString(E->text(), u"dd/MM/yyyy"_s); };
    TFiltroCte f;
    f.Inicio = data(edtDataIni);
    f.Fim = data(edtDataFim);
    f.CodFornec = frameFornece->edCodFornec->text();
    f.NumeroCte = edtNumeroCte->text();
    f.Serie = edtSerie->text();
    const QList<TCteRecebido> lista = bo_->PesquisaCte(f, nota_, operacao_, codPedido_);
    carregaGrid(lista);
    btnOk->setEnabled(!lista.isEmpty());
    return !lista.isEmpty();
}

void TFrmSelecaoCteRecebido::pesquisaClick()
{
    if (!validaPeriodo())
        return;
    // The supplier is optional, so its code is validated only when one was typed.
    if (!frameFornece->edCodFornec->text().trimmed().isEmpty() && !frameFornece->Valida())
        return;
    if (FPesquisaCte()) {
        gridCte->setFocus();
        return;
    }
    // Padded to nine digits to compare with NumeroNf: 123 becomes 000000123. If that number is
    // among the rows still listed from before, the focus goes to them, with no warning and no
    // clearing of the filters.
    const QString numero = edtNumeroCte->text().trimmed().rightJustified(9, u'0');
    if (std::any_of(lista_.begin(), lista_.end(), [&](const TCteRecebido& c) { return c.NumeroNf == numero; })) {
        gridCte->setFocus();
        return;
    }
    TMessageUtil::MostrarAlerta(u"Nenhum CT-e encontrado com esses filtros."_s);
    limparClick();
    edtDataIni->setFocus();
}

void TFrmSelecaoCteRecebido::okClick()
{
    const int linha = gridCte->currentRow();
    // currentRow is -1 when the grid has no current cell, for instance after limparClick emptied
    // it.
    if (linha < 0 || linha >= lista_.size())
        return;
    // A refused CT-e keeps the window open with the reason shown, so another row can be picked.
    const QString motivo = TSelecaoCteRecebidoBO::ValidaCteSelecionado(lista_.at(linha), QDate::currentDate());
    if (!motivo.isEmpty()) {
        TMessageUtil::MostrarAlerta(motivo);
        gridCte->setFocus();
        return;
    }
    // Written only after validation and right before accept, so that any other way out leaves the
    // caller's record untouched.
    nota_ = lista_.at(linha);
    accept();
}

// Empties the rows, the filters and lista_ together, but not nota_: a CT-e chosen before stays
// chosen if the window is then closed with Sair.
void TFrmSelecaoCteRecebido::limparClick()
{
    lista_.clear();
    gridCte->setRowCount(0);
    for (QLineEdit* e : {edtSerie, edtDataIni, edtDataFim, edtNumeroCte})
        e->clear();
    btnOk->setEnabled(false);
    frameFornece->edCodFornec->clear();
    frameFornece->edMostraFornec->clear();
    edtDataIni->setFocus();
}
