/*
 * Builds the dialog that spreads exchanged quantities over pending deliveries and ties it to its
 * engine. Clicks, keys, focus changes and edits go through protegido into the engine; the engine
 * answers through the view methods at the end, which fill the grids, show columns, set read-only
 * mode and close. preenchendo_ is raised while code writes to the grids, so that their signals are
 * not taken for user actions. The controls must be built and registered before the engine is made,
 * and the engine must exist before the dialog is shown. Closing the window is first turned into
 * btnSairClick; Fechar raises fechando_ and then ends the dialog.
 */
#include "sales/exchanges/screens/frm_redistribuicao_entregas.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/registro.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/issuing/run/redistribuicao_trocas_entrega.h"
#include "model/estoque/entregas/entregai.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int redistLarguraBase = 860;
// Width of the lot column, hidden at first. The window grows by the same amount when the column
// appears: 860 + 110 = 970.
constexpr int redistLarguraLote = 110;
// Shared by montarTela and DefinirSomenteLeitura, so leaving read-only mode brings back the same
// ways of opening the editor. AnyKeyPressed lets a typed digit open it directly.
const QAbstractItemView::EditTriggers redistGatilhosEdicao = QAbstractItemView::DoubleClicked
                                                             | QAbstractItemView::EditKeyPressed
                                                             | QAbstractItemView::AnyKeyPressed;

// The redistribution slot: one dialog made, shown modally and freed.
class TRedistribuicaoTela : public IRedistribuicaoTrocasEntrega {
public:
    // Blocks until the dialog ends and returns the engine's answer, not the dialog's result code.
    bool Redistribuir(const TColDadosTrocaControleEntrega& Dados, TColEntregai& Entregas,
                      const QString& Identificador, const QString& Modo, bool Devolucao) override
    {
        std::unique_ptr<TfrmRedistribuicaoEntregas> tela(
            new TfrmRedistribuicaoEntregas(Dados, Entregas, Identificador, Modo, Devolucao));
        // The unique_ptr owns the dialog. If Qt deleted it on closing as well, the engine read
        // below would be gone and the dialog freed twice.
        tela->setAttribute(Qt::WA_DeleteOnClose, false);
        // Turns null if the dialog is destroyed during the modal loop; the engine is reached below
        // only while it still stands.
        const QPointer<TfrmRedistribuicaoEntregas> guarda(tela.get());
        dialogoModal::executar(*tela);
        const bool aceito = guarda && tela->Motor().Aceito();
        // Fechar has already run FormClose on its path, so this is a second run there. It covers
        // endings that did not pass through Fechar, and FormClose has to bear being run twice.
        if (guarda)
            tela->Motor().FormClose();
        // Runs on refusal only; after acceptance the deliveries go back to the caller as the
        // engine left them.
        if (!aceito)
            Entregas.LiberarItens();
        return aceito;
    }
};

// Common base of both grids: no rows yet, one column per title, one whole row selected at a time
// and no editing. The items grid changes its selection and edit triggers afterwards.
QTableWidget* redistGrade(QWidget* Pai, const QString& Nome, const QStringList& Titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(Titulos.size()), Pai);
    g->setObjectName(Nome);
    g->setHorizontalHeaderLabels(Titulos);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

}  // namespace

// Bases are constructed before members, so the view base receives controles_ before it exists. It
// may keep the reference but not use it until the members are constructed.
TfrmRedistribuicaoEntregas::TfrmRedistribuicaoEntregas(const TColDadosTrocaControleEntrega& Dados,
                                                       TColEntregai& Entregas, const QString& IdTroca,
                                                       const QString& Modo, bool Devolucao, QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoRedistribuicaoEntregas>(controles_, *this)
{
    setObjectName(u"frmRedistribuicaoEntregas"_s);
    setModal(true);
    montarTela();
    // Made after montarTela because the engine receives this view and may call it at once: grids
    // and named controls have to be there. An exception here leaves the constructor, and no dialog
    // results.
    motor_ = std::make_unique<TMotorRedistribuicaoEntregas>(*this, Dados, Entregas, IdTroca, Modo, Devolucao);
}

TfrmRedistribuicaoEntregas::~TfrmRedistribuicaoEntregas() = default;

void TfrmRedistribuicaoEntregas::Registrar()
{
    // Static because the registry is given a bare address. The object has no state of its own, so
    // one serves every call.
    static TRedistribuicaoTela tela;
    Registro<IRedistribuicaoTrocasEntrega>::registrar(&tela);
}

// Object names are set before controles_.Registrar, which is handed only the widget; afterwards
// the controls are found by those names, as liga does.
void TfrmRedistribuicaoEntregas::montarTela()
{
    setFixedSize(redistLarguraBase, 520);
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(6, 6, 6, 6);
    geral->setSpacing(4);

    auto* meio = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    pedidos_ = redistGrade(this, u"grdPedidos"_s, {u"Filial"_s, u"Tipo"_s, u"Cod.Pedido"_s});
    pedidos_->setFixedHeight(110);
    pedidos_->setColumnWidth(0, 50);
    pedidos_->setColumnWidth(1, 50);
    pedidos_->setColumnWidth(2, 100);
    controles_.Registrar(pedidos_);
    esquerda->addWidget(pedidos_);
    esquerda->addWidget(new QLabel(u"Clique para selecionar o pedido"_s, this));

    itens_ = redistGrade(this, u"grdItens"_s,
                         {u"Produto"_s, u"Descrição"_s, u"Lote"_s, u"Tipo"_s, u"Data Entrega"_s, u"Status"_s,
                          u"Saldo a Entregar"_s, u"Quantidade Trocada"_s});
    // Single cells are selected here, not rows, so that the current cell can rest on the quantity,
    // the one column that is edited.
    itens_->setSelectionBehavior(QAbstractItemView::SelectItems);
    itens_->setEditTriggers(redistGatilhosEdicao);
    // One width per column in grid order. A column added to kColunasItens needs a width here, or
    // the loop reads past the eight entries.
    const int larguras[] = {60, 170, redistLarguraLote, 35, 80, 150, 95, 110};
    for (int c = 0; c < kColunasItens; ++c)
        itens_->setColumnWidth(c, larguras[c]);
    // Matches loteVisivel_ starting false and the base width set above; MostrarColuna changes all
    // three together.
    itens_->setColumnHidden(ColLote, true);
    controles_.Registrar(itens_);
    esquerda->addWidget(itens_, 1);

    auto* dica = new QLabel(this);
    dica->setObjectName(u"lblDicaItem"_s);
    controles_.Registrar(dica);
    esquerda->addWidget(dica);

    auto* produto = new QHBoxLayout;
    const auto rotulo = [this](const QString& Nome, const QString& Texto) {
        auto* l = new QLabel(Texto, this);
        l->setObjectName(Nome);
        controles_.Registrar(l);
        return l;
    };
    produto->addWidget(rotulo(u"lblProduto"_s, u"Produto:"_s));
    produto->addWidget(rotulo(u"lblDescricaoProduto"_s, QString()), 1);
    produto->addWidget(rotulo(u"lblQuantidadeInformada"_s, QString()));
    produto->addWidget(rotulo(u"lblQtdTroca"_s, QString()));
    esquerda->addLayout(produto);
    meio->addLayout(esquerda, 1);

    auto* direita = new QVBoxLayout;
    auto* painel = new QFrame(this);
    painel->setObjectName(u"pnlRedistribuicao"_s);
    auto* pl = new QVBoxLayout(painel);
    pl->setContentsMargins(0, 0, 0, 0);
    auto* grupo = new QGroupBox(painel);
    grupo->setObjectName(u"gbRedistribuicao"_s);
    auto* gl = new QVBoxLayout(grupo);
    const auto botao = [this](QWidget* Pai, const QString& Nome, const QString& Texto) {
        auto* b = new QPushButton(Texto, Pai);
        b->setObjectName(Nome);
        // Push buttons in a QDialog are auto-default, so Enter could press one; in these grids
        // Enter is a movement key.
        b->setAutoDefault(false);
        controles_.Registrar(b);
        return b;
    };
    gl->addWidget(botao(grupo, u"btnRedistribuirCimaBaixo"_s, u"C&ima p/ Baixo"_s));
    gl->addWidget(botao(grupo, u"btnRedistribuirBaixoCima"_s, u"&Baixo p/ Cima"_s));
    gl->addWidget(botao(grupo, u"btnInfoGeral"_s, u"?"_s));
    controles_.Registrar(grupo);
    pl->addWidget(grupo);
    controles_.Registrar(painel);
    direita->addWidget(painel);

    auto* edicao = new QFrame(this);
    edicao->setObjectName(u"pnlEdicao"_s);
    auto* el = new QVBoxLayout(edicao);
    el->setContentsMargins(0, 0, 0, 0);
    el->addWidget(botao(edicao, u"btnConfirmaEdicao"_s, u"&Confirmar"_s));
    el->addWidget(botao(edicao, u"btnCancelaEdicao"_s, u"C&ancelar"_s));
    controles_.Registrar(edicao);
    direita->addWidget(edicao);
    direita->addStretch();
    meio->addLayout(direita);
    geral->addLayout(meio, 1);

    auto* rodape = new QHBoxLayout;
    auto* numero = rotulo(u"lblNumeroTroca"_s, QString());
    rodape->addWidget(numero);
    rodape->addSpacing(15);
    rodape->addWidget(rotulo(u"lblIdTroca"_s, QString()));
    rodape->addStretch();
    rodape->addWidget(botao(this, u"btnOk"_s, u"&OK"_s));
    rodape->addWidget(botao(this, u"btnSair"_s, u"&Sair"_s));
    geral->addLayout(rodape);

    // Ties a button to an engine method. motor_ is read at the click, as it is still null while
    // montarTela runs. The cast is unchecked, so the name must belong to a registered QPushButton.
    const auto liga = [this](const QString& Nome, void (TMotorRedistribuicaoEntregas::*Passo)()) {
        connect(static_cast<QPushButton*>(controles_.Controle(Nome)), &QPushButton::clicked, this,
                [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    liga(u"btnOk"_s, &TMotorRedistribuicaoEntregas::btnOkClick);
    liga(u"btnSair"_s, &TMotorRedistribuicaoEntregas::btnSairClick);
    liga(u"btnConfirmaEdicao"_s, &TMotorRedistribuicaoEntregas::btnConfirmaEdicaoClick);
    liga(u"btnCancelaEdicao"_s, &TMotorRedistribuicaoEntregas::btnCancelaEdicaoClick);
    liga(u"btnRedistribuirCimaBaixo"_s, &TMotorRedistribuicaoEntregas::btnRedistribuirCimaBaixoClick);
    liga(u"btnRedistribuirBaixoCima"_s, &TMotorRedistribuicaoEntregas::btnRedistribuirBaixoCimaClick);
    liga(u"btnInfoGeral"_s, &TMotorRedistribuicaoEntregas::btnInfoGeralClick);

    connect(pedidos_, &QTableWidget::cellClicked, this, [this](int Linha, int) {
        if (!preenchendo_)
            protegido([this, Linha] { motor_->grdPedidosCellClick(Linha); });
    });
    connect(itens_, &QTableWidget::cellClicked, this, [this](int Linha, int) {
        if (!preenchendo_)
            protegido([this, Linha] { motor_->grdItensCellClick(Linha); });
    });
    // Only the quantity column takes the selection (grdItensColEnter).
    connect(itens_, &QTableWidget::currentCellChanged, this, [this](int Linha, int Coluna) {
        if (preenchendo_ || Linha < 0 || somenteLeitura_ || Coluna == ColQuantidade)
            return;
        // Moved on the next event turn, so the current cell does not change again inside its own
        // signal. A refill may have shortened the grid by then, hence the second look at the row.
        QTimer::singleShot(0, this, [this, Linha] {
            if (Linha < itens_->rowCount())
                itens_->setCurrentCell(Linha, ColQuantidade);
        });
    });
    connect(itens_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Item) {
        // itemChanged also fires when code sets a text, a flag or a colour; without the
        // preenchendo_ test each refill would come back as user edits.
        if (preenchendo_ || Item->column() != ColQuantidade)
            return;
        // Row and text are copied because a refill may delete the item before the delayed call
        // runs.
        const int linha = Item->row();
        const QString texto = Item->text();
        // The grid is filled again by the engine once the editor is gone.
        QTimer::singleShot(0, this, [this, linha, texto] {
            protegido([this, linha, texto] { motor_->cdsItensQuantidadeSetText(linha, texto); });
        });
    });
    connect(qApp, &QApplication::focusChanged, this, &TfrmRedistribuicaoEntregas::focoMudou);
}

// Every call from an event into the engine passes here, because exceptions must not travel through
// Qt's event loop. The action stops at the failure and its message is shown; what is not a
// std::exception still passes.
void TfrmRedistribuicaoEntregas::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

bool TfrmRedistribuicaoEntregas::gradeItensAtiva() const
{
    // An open cell editor is a descendant of the grid and holds the focus itself, so typing in a
    // cell still counts as being in the grid.
    QWidget* f = focusWidget();
    return f && (f == itens_ || itens_->isAncestorOf(f));
}

// Tells the engine when the focus leaves the items grid. Moving between the grid and its own
// editor does not count, nor does losing the focus to no widget, as when the application goes to
// the background. Another window of the program, such as a message box, does count.
void TfrmRedistribuicaoEntregas::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // The connection is made in montarTela, before the engine exists.
    if (!motor_ || Antes == Depois || !Antes)
        return;
    const bool saiu = (Antes == itens_ || itens_->isAncestorOf(Antes)) && Depois
                      && Depois != itens_ && !itens_->isAncestorOf(Depois);
    if (saiu)
        protegido([this] { motor_->grdItensExit(); });
}

// Returns true when the key has been dealt with here. The tests run from the special to the
// general: Ctrl+Delete, the orders grid, the items grid, then the basic form.
bool TfrmRedistribuicaoEntregas::FormKeyDown(QKeyEvent* Evento)
{
    UltimaTecla = CodigoTecla(Evento);
    QWidget* f = focusWidget();
    // Rows are never deleted by the user.
    if (Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier))
        return true;
    if (f == pedidos_) {
        if (Evento->key() == Qt::Key_Tab || Evento->key() == Qt::Key_Return || Evento->key() == Qt::Key_Enter) {
            itens_->setFocus();
            return true;
        }
        if (Evento->key() == Qt::Key_Up || Evento->key() == Qt::Key_Down) {
            // The engine is asked for the new row instead of the grid moving by itself. At the
            // edges the key is swallowed: with 3 rows, Down on row 2 gives 3 and nothing is
            // called.
            const int destino = pedidos_->currentRow() + (Evento->key() == Qt::Key_Down ? 1 : -1);
            if (destino >= 0 && destino < pedidos_->rowCount())
                protegido([this, destino] { motor_->grdPedidosCellClick(destino); });
            return true;
        }
    }
    if (gradeItensAtiva()) {
        // Zero stands for "not a movement key", so none of the engine's key constants may be zero.
        int tecla = 0;
        switch (Evento->key()) {
        case Qt::Key_Tab: tecla = TMotorRedistribuicaoEntregas::TeclaTab; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: tecla = TMotorRedistribuicaoEntregas::TeclaEnter; break;
        case Qt::Key_Up: tecla = TMotorRedistribuicaoEntregas::TeclaCima; break;
        case Qt::Key_Down: tecla = TMotorRedistribuicaoEntregas::TeclaBaixo; break;
        default: break;
        }
        if (tecla != 0) {
            if (f != itens_) {
                // An open editor hands its text over first (the grid posts
                // it on the next turn); the step follows after it.
                QTimer::singleShot(0, this, [this, tecla] {
                    // The first timer is set before the editor has handled the key, so with one
                    // timer the step would run ahead of the edit that itemChanged posts. The
                    // second timer puts it behind that edit.
                    QTimer::singleShot(0, this, [this, tecla] {
                        if (motor_)
                            protegido([this, tecla] { motor_->grdItensKeyDown(tecla); });
                    });
                });
                return false;
            }
            protegido([this, tecla] { motor_->grdItensKeyDown(tecla); });
            return true;
        }
        const QString texto = Evento->text();
        // A character the engine refuses is swallowed, so it neither opens the editor nor enters
        // an open one. Keys without printable text, such as Backspace, pass.
        if (!texto.isEmpty() && texto[0].isPrint() && !TMotorRedistribuicaoEntregas::grdItensKeyPress(texto[0]))
            return true;
        if (Evento->key() == Qt::Key_Escape)
            return TFrmBasico::FormKeyDown(Evento);
        return false;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

// A zeroed Tecla tells the caller the key is used up. Esc then takes the same way out as the exit
// button and the window's close box.
bool TfrmRedistribuicaoEntregas::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    protegido([this] { motor_->btnSairClick(); });
    return true;
}

void TfrmRedistribuicaoEntregas::keyReleaseEvent(QKeyEvent* Evento)
{
    FormKeyUp();
    TFrmBasico::keyReleaseEvent(Evento);
}

void TfrmRedistribuicaoEntregas::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Half the window is taken from the middle of the free screen area: for 860 pixels on a 1920
    // wide area, 959 - 429 puts the left edge at 530.
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    protegido([this] { motor_->FormShow(); });
}

// Until Fechar has raised fechando_, a close request is ignored and handed to btnSairClick, so the
// engine can still refuse it.
void TfrmRedistribuicaoEntregas::closeEvent(QCloseEvent* Evento)
{
    if (!fechando_ && motor_) {
        // Closing the window is leaving it ("&Sair").
        Evento->ignore();
        protegido([this] { motor_->btnSairClick(); });
        return;
    }
    TFrmBasico::closeEvent(Evento);
}

// --- IVisaoRedistribuicaoEntregas

void TfrmRedistribuicaoEntregas::DefinirTitulo(const QString& Titulo)
{
    setWindowTitle(Titulo);
}

void TfrmRedistribuicaoEntregas::MostrarPedidos(const QList<QStringList>& Linhas, int Atual)
{
    preenchendo_ = true;
    pedidos_->setRowCount(static_cast<int>(Linhas.size()));
    for (int r = 0; r < Linhas.size(); ++r)
        for (int c = 0; c < 3; ++c) {
            // value(c) gives an empty text when a line has fewer than three entries, and setItem
            // frees the item it replaces.
            auto* item = new QTableWidgetItem(Linhas[r].value(c));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            pedidos_->setItem(r, c, item);
        }
    if (Atual >= 0 && Atual < pedidos_->rowCount())
        pedidos_->setCurrentCell(Atual, 0);
    preenchendo_ = false;
}

void TfrmRedistribuicaoEntregas::MostrarItens(const QList<QStringList>& Linhas, const QList<QColor>& Cores,
                                              int Atual)
{
    preenchendo_ = true;
    itens_->setRowCount(static_cast<int>(Linhas.size()));
    for (int r = 0; r < Linhas.size(); ++r)
        for (int c = 0; c < kColunasItens; ++c) {
            auto* item = new QTableWidgetItem(Linhas[r].value(c));
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            // Editability is set per item, since the grid's triggers apply to all its columns.
            if (c == ColQuantidade && !somenteLeitura_)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (c >= ColSaldo)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Cores runs parallel to Linhas. A missing entry gives an invalid colour and the row
            // keeps the theme's look; a coloured row gets black text, readable under a dark theme
            // too.
            const QColor cor = Cores.value(r);
            if (cor.isValid()) {
                item->setBackground(cor);
                item->setForeground(Qt::black);
            }
            itens_->setItem(r, c, item);
        }
    if (Atual >= 0 && Atual < itens_->rowCount())
        itens_->setCurrentCell(Atual, somenteLeitura_ ? 0 : ColQuantidade);
    preenchendo_ = false;
}

void TfrmRedistribuicaoEntregas::DefinirTituloColuna(int Coluna, const QString& Titulo)
{
    if (QTableWidgetItem* h = itens_->horizontalHeaderItem(Coluna))
        h->setText(Titulo);
}

// The lot column also changes the fixed window width, to 970 when shown and 860 when hidden. The
// comparison with loteVisivel_ leaves the size alone when the state is repeated.
void TfrmRedistribuicaoEntregas::MostrarColuna(int Coluna, bool Sim)
{
    itens_->setColumnHidden(Coluna, !Sim);
    if (Coluna == ColLote && Sim != loteVisivel_) {
        loteVisivel_ = Sim;
        setFixedSize(redistLarguraBase + (Sim ? redistLarguraLote : 0), height());
    }
}

// Changes the rows already shown; MostrarItens applies somenteLeitura_ to those filled later.
// setFlags raises itemChanged, hence preenchendo_ around the loop.
void TfrmRedistribuicaoEntregas::DefinirSomenteLeitura(bool Sim)
{
    somenteLeitura_ = Sim;
    itens_->setEditTriggers(Sim ? QAbstractItemView::NoEditTriggers : redistGatilhosEdicao);
    preenchendo_ = true;
    for (int r = 0; r < itens_->rowCount(); ++r)
        if (QTableWidgetItem* item = itens_->item(r, ColQuantidade))
            item->setFlags(Sim ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
    preenchendo_ = false;
}

void TfrmRedistribuicaoEntregas::Fechar(bool Aceito)
{
    // Raised before anything else, so that a close event on the way out is not turned into
    // btnSairClick again. FormClose is guarded, so its failure is shown and the dialog still ends.
    fechando_ = true;
    protegido([this] { motor_->FormClose(); });
    done(Aceito ? QDialog::Accepted : QDialog::Rejected);
}
