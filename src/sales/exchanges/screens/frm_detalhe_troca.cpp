/*
 * Builds and runs the dialog in which an exchanged item gets its quantity, credit, reason,
 * justification, serials and lots. TDetalheTrocaTela is the registered way in: each of its calls
 * creates a dialog, starts the TDetalheTroca engine in one of three modes, runs the window and
 * copies the result back. The form registers its widgets by name, and the engine reaches them
 * through those names. Signals, focus changes and keys become engine calls, with protegido turning
 * exceptions into messages. The engine must exist before the widgets, because both grids read its
 * data sets.
 */
#include "sales/exchanges/screens/frm_detalhe_troca.h"

#include "core/db/sql_connection.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/funcoes/nome_classe.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/screens/rotinas_tela.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "sales/exchanges/detalhe_troca.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {


// The serial grid's cells: the marker column drawn as its picture.
class DelegadoSeriesDetalheTroca : public QStyledItemDelegate {
public:
    // The marker pictures are fetched once here and reused for each painted cell. The grid is also
    // the parent, so it frees the delegate.
    explicit DelegadoSeriesDetalheTroca(QTableView* Grade)
        : QStyledItemDelegate(Grade), grade_(Grade), imagens_(ImagensMarcador(Grade))
    {
    }
    void paint(QPainter* Canvas, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        if (Indice.column() == 0)
            PDesenhaMarcadorGrid(Canvas, grade_, Opcao.rect, Indice, imagens_, Opcao.state);
        else
            QStyledItemDelegate::paint(Canvas, Opcao, Indice);
    }

private:
    QTableView* grade_;
    QList<QPixmap> imagens_;
};

// The lot grid's rows, where only "Qtde.Troca" takes a typed text, handed
// to the engine as typed.
class ModeloLotesDetalheTroca : public ModeloClientDataSet {
public:
    ModeloLotesDetalheTroca(TClientDataSet* DataSet, std::function<void(const QString&)> AoDigitar, QObject* Dono)
        : ModeloClientDataSet(DataSet, Dono), aoDigitar_(std::move(AoDigitar))
    {
    }
    Qt::ItemFlags flags(const QModelIndex& Indice) const override
    {
        Qt::ItemFlags f = ModeloClientDataSet::flags(Indice);
        // This flag makes the column editable in principle; whether an editor opens also depends
        // on the edit triggers that DefinirGradeEditavel sets on the view.
        if (Indice.column() == 2)
            f |= Qt::ItemIsEditable;
        return f;
    }
    QVariant data(const QModelIndex& Indice, int Papel) const override
    {
        // The editor starts from the text as displayed, so the user edits the same format the cell
        // shows.
        if (Papel == Qt::EditRole && Indice.column() == 2)
            return ModeloClientDataSet::data(Indice, Qt::DisplayRole);
        return ModeloClientDataSet::data(Indice, Papel);
    }
    bool setData(const QModelIndex& Indice, const QVariant& Valor, int Papel) override
    {
        if (Papel != Qt::EditRole || Indice.column() != 2)
            return false;
        // Rows count from 0 and records from 1, so row 3 is record 4. The data set must stand on
        // the edited row first, because the callback receives the text alone and no row.
        if (DataSet()->RecNo() != Indice.row() + 1)
            DataSet()->SetRecNo(Indice.row() + 1);
        aoDigitar_(Valor.toString());
        // The callback returns nothing, so the edit is reported as taken even when the engine
        // turned the text down with a message.
        return true;
    }

private:
    std::function<void(const QString&)> aoDigitar_;
};

// The grid and its data set keep the same current row.
void detalheTrocaLigaCursor(QTableView* Grade, TClientDataSet* DataSet)
{
    // Each side moves the other, so both handlers first compare positions; without that test a
    // move would bounce back and forth. With the data set as context object, this connection ends
    // when the engine and its data sets are destroyed, which happens before the grids go.
    QObject::connect(Grade->selectionModel(), &QItemSelectionModel::currentRowChanged, DataSet,
                     [DataSet](const QModelIndex& Atual) {
                         if (Atual.isValid() && DataSet->Active() && DataSet->RecNo() != Atual.row() + 1)
                             DataSet->SetRecNo(Atual.row() + 1);
                     });
    QObject::connect(DataSet, &TClientDataSet::cursorMovido, Grade, [Grade](int Linha) {
        if (Linha < 0 || !Grade->model())
            return;
        // The current column is kept when the data set moves, so stepping through records does not
        // throw the user back to the first column. With no current cell the column is -1, which
        // becomes 0.
        const int coluna = std::max(0, Grade->currentIndex().column());
        if (Grade->currentIndex().row() != Linha)
            Grade->setCurrentIndex(Grade->model()->index(Linha, coluna));
    });
}

TNumEdit* detalheTrocaNumero(QWidget* Dono, TControlesNomeados& Controles, const QString& Nome)
{
    auto* n = new TNumEdit(Dono);
    n->setObjectName(Nome);
    n->setFixedWidth(110);
    Controles.Registrar(n);
    return n;
}

QLabel* detalheTrocaRotulo(QWidget* Dono, TControlesNomeados& Controles, const QString& Nome, const QString& Texto)
{
    auto* l = new QLabel(Texto, Dono);
    l->setObjectName(Nome);
    Controles.Registrar(l);
    return l;
}

// The cancel values: zeros and empty texts.
void detalheTrocaCancelado(IDetalheTroca::TDetalhe& Detalhe)
{
    Detalhe = IDetalheTroca::TDetalhe();
}

// The exchange entry's slot: each entry makes a dialog, shows it modally
// and copies the results back before the dialog goes.
class TDetalheTrocaTela : public IDetalheTroca {
public:
    void Detalhar(TDetalhe& Detalhe, const QString& TipoPedido, double QtdeDisponivel, double ValorUnitario,
                  const QString& CodProd) override
    {
        try {
            TFrmDetalheTroca tela;
            // The dialog lives on the stack, so Qt must not delete it on close. Its engine is also
            // still needed after the window has closed, to read the result.
            tela.setAttribute(Qt::WA_DeleteOnClose, false);
            // The engine is loaded before the window is shown, and inside the try, so a failure
            // here reaches the caller without a window appearing.
            tela.Motor().IniciarDetalhe(Detalhe, TipoPedido, QtdeDisponivel, ValorUnitario, CodProd);
            if (dialogoModal::executar(tela) == QDialog::Accepted)
                Detalhe = tela.Motor().Resultado();
            else
                detalheTrocaCancelado(Detalhe);
        } catch (const std::exception& e) {
            throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
        }
    }

    TComplementos DetalharComplementos(TDetalhe& Detalhe, const TOrigemComplementos& Origem) override
    {
        try {
            TFrmDetalheTroca tela;
            tela.setAttribute(Qt::WA_DeleteOnClose, false);
            // Three outcomes are possible. When the engine loads nothing, no window opens and
            // Carregou is false; a cancel clears Detalhe and returns a default TComplementos; OK
            // returns the values together with the complements.
            if (!tela.Motor().IniciarComplementos(Detalhe, Origem)) {
                TComplementos nada;
                nada.Carregou = false;
                return nada;
            }
            if (dialogoModal::executar(tela) != QDialog::Accepted) {
                detalheTrocaCancelado(Detalhe);
                return {};
            }
            Detalhe = tela.Motor().Resultado();
            return tela.Motor().TomarComplementos();
        } catch (const std::exception& e) {
            throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
        }
    }

    bool InformarMotivo(QString& CodMotivo, const QString& CodProd, double ValorUnitario, double Quantidade,
                        QString& DescMotivo, QString& Justificativa) override
    {
        try {
            TFrmDetalheTroca tela;
            tela.setAttribute(Qt::WA_DeleteOnClose, false);
            tela.Motor().IniciarMotivo(CodMotivo, CodProd, ValorUnitario, Quantidade, Justificativa);
            // Unlike the other two entries, a cancel here leaves the caller's reason and
            // justification as they were. On OK just the three texts are copied back, not the
            // quantity or the values.
            if (dialogoModal::executar(tela) != QDialog::Accepted)
                return false;
            const TDetalhe r = tela.Motor().Resultado();
            CodMotivo = r.CodMotivo;
            DescMotivo = r.DescMotivo;
            Justificativa = r.Justificativa;
            return true;
        } catch (const std::exception& e) {
            throw Exception(MensagemDe(e) + u"\r"_s + NomeClasseDe(e));
        }
    }
};

}  // namespace

TFrmDetalheTroca::TFrmDetalheTroca(QWidget* Pai)
    : TFrmBasico(Pai), TVisaoPorControles<IVisaoDetalheTroca>(controles_, *this)
{
    setObjectName(u"FrmDetalheTroca"_s);
    setWindowTitle(u"Detalhe da Troca"_s);
    setModal(true);
    // This order matters: montarTela binds the grids to the engine's data sets, so the engine
    // comes first, and FormCreate comes last, when the named controls it may use are there.
    motor_ = std::make_unique<TDetalheTroca>(*this, TConexao::get()->GetConexao());
    montarTela();
    motor_->FormCreate();
}

TFrmDetalheTroca::~TFrmDetalheTroca() = default;

void TFrmDetalheTroca::Registrar()
{
    // The registry gets a bare pointer, so the object is static and outlives each caller. It has
    // no fields, and each call works on a dialog of its own.
    static TDetalheTrocaTela tela;
    Registro<IDetalheTroca>::registrar(&tela);
}

void TFrmDetalheTroca::montarTela()
{
    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(8, 8, 8, 8);
    geral->setSpacing(6);
    // The window follows the size its layout asks for and the user cannot resize it. It therefore
    // shrinks when AjustaForm hides the complement panel.
    geral->setSizeConstraint(QLayout::SetFixedSize);

    // The upper panel: quantities, values, reason and justification.
    auto* superior = new QFrame(this);
    superior->setObjectName(u"pnlSuperior"_s);
    auto* ps = new QVBoxLayout(superior);
    ps->setContentsMargins(0, 0, 0, 0);

    auto* saldo = new QHBoxLayout;
    saldo->addWidget(detalheTrocaRotulo(superior, controles_, u"lblLabelSaldo"_s, u"Qtde. Disponível"_s));
    QLabel* lblSaldo = detalheTrocaRotulo(superior, controles_, u"lblSaldo"_s, QString());
    QFont negrito = lblSaldo->font();
    negrito.setBold(true);
    lblSaldo->setFont(negrito);
    saldo->addWidget(lblSaldo);
    saldo->addStretch();
    ps->addLayout(saldo);

    auto* valores = new QHBoxLayout;
    const auto coluna = [&](const QString& Rotulo, const QString& Legenda, QWidget* Campo) {
        auto* c = new QVBoxLayout;
        c->addWidget(detalheTrocaRotulo(superior, controles_, Rotulo, Legenda));
        c->addWidget(Campo);
        valores->addLayout(c);
    };
    TNumEdit* qtde = detalheTrocaNumero(superior, controles_, u"edtQtdeTroca"_s);
    TNumEdit* unitario = detalheTrocaNumero(superior, controles_, u"edtVlrUnitario"_s);
    // The unit price is for reading: it takes no typing, and without a focus policy neither Tab
    // nor the mouse stops on it.
    unitario->setReadOnly(true);
    unitario->setFocusPolicy(Qt::NoFocus);
    TNumEdit* credito = detalheTrocaNumero(superior, controles_, u"edtVlrCredito"_s);
    coluna(u"lblQtdeTroca"_s, u"Qtde. de Troca"_s, qtde);
    coluna(u"lblVlrUnitario"_s, u"Valor Unitário"_s, unitario);
    coluna(u"lblVlrCredito"_s, u"Valor Crédito Unitário"_s, credito);
    auto* casas = new QToolButton(superior);
    casas->setObjectName(u"btnCasasDecimais"_s);
    casas->setText(u"?"_s);
    // A click on this button leaves the focus where it was, so the exit step of the field being
    // typed in does not run.
    casas->setFocusPolicy(Qt::NoFocus);
    controles_.Registrar(casas);
    auto* colunaCasas = new QVBoxLayout;
    colunaCasas->addStretch();
    colunaCasas->addWidget(casas);
    valores->addLayout(colunaCasas);
    valores->addStretch();
    ps->addLayout(valores);

    ps->addWidget(new QLabel(u"Motivo"_s, superior));
    auto* motivo = new QHBoxLayout;
    auto* codMotivo = new QLineEdit(superior);
    codMotivo->setObjectName(u"edtCodMotivo"_s);
    codMotivo->setMaxLength(9);
    codMotivo->setFixedWidth(80);
    controles_.Registrar(codMotivo);
    motivo->addWidget(codMotivo);
    cmbMotivos_ = new QComboBox(superior);
    cmbMotivos_->setObjectName(u"cmbMotivos"_s);
    cmbMotivos_->setMinimumWidth(300);
    controles_.Registrar(cmbMotivos_);
    motivo->addWidget(cmbMotivos_, 1);
    auto* incluiMotivo = new QToolButton(superior);
    incluiMotivo->setObjectName(u"BtIncluiMotivo"_s);
    incluiMotivo->setText(u"+"_s);
    incluiMotivo->setToolTip(u"Inclui Motivo de Troca"_s);
    controles_.Registrar(incluiMotivo);
    motivo->addWidget(incluiMotivo);
    ps->addLayout(motivo);

    ps->addWidget(new QLabel(u"Justificativa"_s, superior));
    justificativa_ = new QPlainTextEdit(superior);
    justificativa_->setObjectName(u"edtJustificativa"_s);
    // Tab goes on to the next control instead of being written into the justification.
    justificativa_->setTabChangesFocus(true);
    justificativa_->setFixedHeight(70);
    controles_.Registrar(justificativa_);
    ps->addWidget(justificativa_);
    ps->addWidget(detalheTrocaRotulo(superior, controles_, u"lblContador"_s, u"Restam 250/250 Caracteres"_s));
    geral->addWidget(superior);

    // The complement panel: the serials and the lots of the item.
    auto* painel = new QFrame(this);
    painel->setObjectName(u"pnlComplem"_s);
    controles_.Registrar(painel);
    auto* pc = new QVBoxLayout(painel);
    pc->setContentsMargins(0, 0, 0, 0);
    complementos_ = new QTabWidget(painel);
    complementos_->setObjectName(u"Complementos"_s);
    controles_.Registrar(complementos_);
    // Both pages start without a parent; addTab takes them over, and the tab widget then frees
    // them.
    auto* series = new QWidget;
    series->setObjectName(u"Series"_s);
    auto* pSeries = new QVBoxLayout(series);
    grdSeries_ = new QTableView(series);
    grdSeries_->setObjectName(u"grdSeries"_s);
    grdSeries_->setModel(new ModeloClientDataSet(&motor_->cdsSeries, grdSeries_));
    // This has to follow setModel, which gives the view a new selection model; a link made earlier
    // would listen to the old one.
    detalheTrocaLigaCursor(grdSeries_, &motor_->cdsSeries);
    grdSeries_->setItemDelegate(new DelegadoSeriesDetalheTroca(grdSeries_));
    grdSeries_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSeries_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSeries_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSeries_->verticalHeader()->hide();
    grdSeries_->horizontalHeader()->setStretchLastSection(true);
    grdSeries_->setColumnWidth(0, 28);
    controles_.Registrar(grdSeries_);
    pSeries->addWidget(grdSeries_);
    // The box is a child of the header, not of the layout, so nothing places it by itself:
    // posicionaMarcaTodas has to do it after each change in the header's geometry.
    chkTodasSeries_ = new QCheckBox(grdSeries_->horizontalHeader());
    chkTodasSeries_->setObjectName(u"chkTodasSeries"_s);
    chkTodasSeries_->setEnabled(false);
    chkTodasSeries_->setFocusPolicy(Qt::NoFocus);
    controles_.Registrar(chkTodasSeries_);
    complementos_->addTab(series, u"Séries"_s);
    controles_.Registrar(series);

    auto* lotes = new QWidget;
    lotes->setObjectName(u"Lotes"_s);
    auto* pLotes = new QVBoxLayout(lotes);
    grdLotes_ = new QTableView(lotes);
    grdLotes_->setObjectName(u"grdLotes"_s);
    // Typed text arrives here from Qt's editor code, which exceptions must not cross, so the
    // engine call is wrapped in protegido.
    grdLotes_->setModel(new ModeloLotesDetalheTroca(
        &motor_->cdsLotes,
        [this](const QString& Texto) { protegido([this, Texto] { motor_->cdsLotesQtdetrocaSetText(Texto); }); },
        grdLotes_));
    detalheTrocaLigaCursor(grdLotes_, &motor_->cdsLotes);
    // The lot grid opens closed to typing until DefinirGradeEditavel allows it.
    grdLotes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdLotes_->setSelectionMode(QAbstractItemView::SingleSelection);
    grdLotes_->verticalHeader()->hide();
    grdLotes_->horizontalHeader()->setStretchLastSection(true);
    grdLotes_->setColumnWidth(0, 220);
    grdLotes_->setColumnWidth(1, 110);
    controles_.Registrar(grdLotes_);
    pLotes->addWidget(grdLotes_);
    complementos_->addTab(lotes, u"Lotes"_s);
    controles_.Registrar(lotes);
    complementos_->setFixedHeight(200);
    pc->addWidget(complementos_);
    geral->addWidget(painel);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (const auto& [nome, legenda] : {QPair<QString, QString>{u"btnOk"_s, u"&OK"_s},
                                        {u"btnLimpar"_s, u"&Limpar"_s},
                                        {u"btnSair"_s, u"&Sair"_s}}) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(nome);
        // Keeps Enter from clicking a button while the user is still moving through the fields.
        b->setAutoDefault(false);
        controles_.Registrar(b);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    superior->setFixedWidth(560);

    setTabOrder(qtde, credito);
    setTabOrder(credito, codMotivo);
    setTabOrder(codMotivo, cmbMotivos_);
    setTabOrder(cmbMotivos_, incluiMotivo);
    setTabOrder(incluiMotivo, justificativa_);
    setTabOrder(justificativa_, grdSeries_);
    setTabOrder(grdSeries_, grdLotes_);
    // The three buttons were made in a loop and have no variables of their own, so they are looked
    // up by name.
    setTabOrder(grdLotes_, controles_.Controle(u"btnOk"_s));
    setTabOrder(controles_.Controle(u"btnOk"_s), controles_.Controle(u"btnLimpar"_s));
    setTabOrder(controles_.Controle(u"btnLimpar"_s), controles_.Controle(u"btnSair"_s));

    // QAbstractButton is the common base of the push and tool buttons wired below. The cast is
    // unchecked, so a name passed here must belong to a registered button.
    const auto botao = [this](const QString& Nome, void (TDetalheTroca::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(Nome)), &QAbstractButton::clicked, this,
                [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao(u"btnOk"_s, &TDetalheTroca::btnOkClick);
    botao(u"btnLimpar"_s, &TDetalheTroca::btnLimparClick);
    botao(u"btnSair"_s, &TDetalheTroca::btnSairClick);
    botao(u"BtIncluiMotivo"_s, &TDetalheTroca::BtIncluiMotivoClick);
    botao(u"btnCasasDecimais"_s, &TDetalheTroca::btnCasasDecimaisClick);

    connect(codMotivo, &QLineEdit::textChanged, this, [this] { protegido([this] { motor_->edtCodMotivoChange(); }); });
    // textEdited fires for typing but not for setText, so writing the capitals back does not start
    // this again. setText moves the cursor to the end, hence the restore: an x typed between A and
    // B gives AXB with the cursor still after the X.
    connect(codMotivo, &QLineEdit::textEdited, codMotivo, [codMotivo](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            const int cursor = codMotivo->cursorPosition();
            codMotivo->setText(Texto.toUpper());
            codMotivo->setCursorPosition(cursor);
        }
    });
    // activated reports a pick by the user; an index set from code, as through DefinirIndice, does
    // not raise it.
    connect(cmbMotivos_, &QComboBox::activated, this, [this] { protegido([this] { motor_->cmbMotivosClick(); }); });
    connect(justificativa_, &QPlainTextEdit::textChanged, this, [this] {
        // The memo takes 250 characters besides its line breaks.
        const QString texto = justificativa_->toPlainText();
        // A change that goes over the limit is dropped whole: with 245 characters accepted,
        // pasting 10 makes 255, and the text returns to the 245. Signals are blocked meanwhile,
        // since setPlainText would call this handler again.
        if (TDetalheTroca::CaracteresJustificativa(texto) > TDetalheTroca::kLimiteJustificativa) {
            const QSignalBlocker bloqueio(justificativa_);
            justificativa_->setPlainText(justificativaAceita_);
            justificativa_->moveCursor(QTextCursor::End);
            return;
        }
        justificativaAceita_ = texto;
        protegido([this] { motor_->edtJustificativaChange(); });
    });
    connect(grdSeries_, &QTableView::doubleClicked, this, [this] { protegido([this] { motor_->grdSeriesDblClick(); }); });
    // toggled also fires when the box is changed from code, so the engine meets this step for its
    // own changes too.
    connect(chkTodasSeries_, &QCheckBox::toggled, this, [this] { protegido([this] { motor_->chkTodasSeriesClick(); }); });
    connect(grdSeries_->horizontalHeader(), &QHeaderView::sectionResized, this, &TFrmDetalheTroca::posicionaMarcaTodas);
    connect(grdLotes_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& Atual, const QModelIndex& Anterior) {
                // Moving up or down within one column is not a column change and calls nothing.
                if (Atual.column() == colunaLote_)
                    return;
                // When there was no current cell before, the remembered column counts as the one
                // left; a negative value means there is none to leave. Going from column 0 to 2
                // calls grdLotesColExit(0) and then grdLotesColEnter(2).
                const int saiu = Anterior.isValid() ? Anterior.column() : colunaLote_;
                // Stored before the engine is called, because its steps may move the current cell
                // and so re-enter this handler, which must then compare against the new column.
                colunaLote_ = Atual.column();
                protegido([this, saiu] {
                    if (saiu >= 0)
                        motor_->grdLotesColExit(saiu);
                    motor_->grdLotesColEnter(colunaLote_);
                });
            });
    // The signal covers the whole application, so focoMudou also hears of changes in other windows
    // and has to compare the widgets it is given.
    connect(qApp, &QApplication::focusChanged, this, &TFrmDetalheTroca::focoMudou);
    // The drop-down list has no signal for being opened; eventFilter recognises it by the list's
    // Show event.
    cmbMotivos_->view()->installEventFilter(this);
}

void TFrmDetalheTroca::protegido(const std::function<void()>& Acao)
{
    // Engine steps that throw end in a message, as Qt cannot carry an exception through its event
    // loop.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmDetalheTroca::posicionaMarcaTodas()
{
    QHeaderView* titulo = grdSeries_->horizontalHeader();
    const QSize tamanho = chkTodasSeries_->sizeHint();
    // Centres the box in the title of the marker column: a 16 pixel box in a 28 pixel section
    // starts 6 pixels in, and in a 24 pixel high header it sits 4 pixels down.
    chkTodasSeries_->move(titulo->sectionPosition(0) + (titulo->sectionSize(0) - tamanho.width()) / 2,
                          (titulo->height() - tamanho.height()) / 2);
}

void TFrmDetalheTroca::focoMudou(QWidget* Antes, QWidget* Depois)
{
    if (!motor_ || Antes == Depois)
        return;
    // A cell editor is a child of the grid, so opening one does not count as leaving. A null
    // widget counts as outside, so focus that goes nowhere also runs the exit steps.
    const auto dentro = [](QWidget* W, QWidget* Controle) { return W && (W == Controle || Controle->isAncestorOf(W)); };
    if (dentro(Antes, grdLotes_) && !dentro(Depois, grdLotes_)) {
        // Leaving the grid from "Qtde.Troca" leaves that column too.
        protegido([this] {
            // Just one of the two steps runs: from column 2 the column exit, from elsewhere the
            // grid exit.
            if (colunaLote_ == 2)
                motor_->grdLotesColExit(colunaLote_);
            else
                motor_->grdLotesExit();
        });
    }
    if (Antes == controles_.Controle(u"edtQtdeTroca"_s))
        protegido([this] { motor_->edtQtdeTrocaExit(); });
    else if (Antes == controles_.Controle(u"edtCodMotivo"_s))
        protegido([this] { motor_->edtCodMotivoExit(); });
    else if (Antes == controles_.Controle(u"edtVlrCredito"_s))
        protegido([this] { motor_->edtVlrCreditoExit(); });
    else if (Antes == justificativa_)
        protegido([this] { motor_->edtJustificativaExit(); });
    else if (Antes == cmbMotivos_ && !dentro(Depois, cmbMotivos_->view()))
        protegido([this] { motor_->cmbMotivosExit(); });
    // The open list may take the focus from the combo box. Going to the list is not leaving the
    // combo and coming back from it is not entering, so both tests look at the list's view.
    if (Depois == cmbMotivos_ && !dentro(Antes, cmbMotivos_->view()))
        protegido([this] { motor_->cmbMotivosEnter(); });
}

bool TFrmDetalheTroca::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (motor_) {
        // The filter watches without consuming: after the engine call the event still goes to the
        // base class.
        if (Evento->type() == QEvent::KeyRelease)
            motor_->FormKeyUp();
        else if (Evento->type() == QEvent::Show && Objeto == cmbMotivos_->view())
            protegido([this] { motor_->cmbMotivosDropDown(); });
    }
    return TFrmBasico::eventFilter(Objeto, Evento);
}

bool TFrmDetalheTroca::FormKeyDown(QKeyEvent* Evento)
{
    int tecla = CodigoTecla(Evento);
    // The separator key of the numeric keypad yields a period or a comma depending on the keyboard
    // layout; both reach the engine as the same code.
    if ((Evento->modifiers() & Qt::KeypadModifier)
        && (Evento->key() == Qt::Key_Period || Evento->key() == Qt::Key_Comma))
        tecla = TDetalheTroca::VK_DECIMAL;
    // The engine sees the key before the tests below, so it is also told of keys that are then
    // refused.
    motor_->FormKeyDown(tecla);
    QWidget* foco = focusWidget();
    // Rows of the complement grids are never deleted.
    if (Evento->key() == Qt::Key_Delete && (Evento->modifiers() & Qt::ControlModifier)
        && (foco == grdSeries_ || foco == grdLotes_))
        return true;
    const QString texto = Evento->text();
    // Keys such as Backspace carry a control character or no text, so they skip the character
    // tests and keep working in both fields. A character the engine refuses ends here and never
    // reaches the base class.
    if (!texto.isEmpty() && texto[0].isPrint()) {
        if (foco == controles_.Controle(u"edtCodMotivo"_s) && !motor_->edtCodMotivoKeyPress(texto[0]))
            return true;
        if (foco == controles_.Controle(u"edtVlrCredito"_s) && !motor_->edtVlrCreditoKeyPress(texto[0]))
            return true;
    }
    return TFrmBasico::FormKeyDown(Evento);
}

// The first test holds for an editor open inside the lot grid but not for the grid itself, as a
// widget is not its own ancestor; Enter on the bare grid goes to the base class.
bool TFrmDetalheTroca::TeclaEnter(int& Tecla)
{
    // Enter ends a lot quantity typed in the grid, which keeps the focus.
    if (grdLotes_->isAncestorOf(focusWidget()))
        return true;
    // Enter leaves the justification too; a line break is typed with Ctrl.
    if (focusWidget() == justificativa_ && !(QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        // Moving the focus also triggers edtJustificativaExit through focoMudou. Tecla is cleared
        // here, while the lot editor case leaves it as it came.
        FocaProximo(true);
        Tecla = 0;
        return true;
    }
    return TFrmBasico::TeclaEnter(Tecla);
}

void TFrmDetalheTroca::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    PCentralizaForm(this);
    posicionaMarcaTodas();
    QWidget* qtde = controles_.Controle(u"edtQtdeTroca"_s);
    // isVisibleTo asks whether the field would show along with the dialog, so it notices a field
    // or panel hidden beforehand. The focus then starts in the reason code instead.
    if (qtde->isVisibleTo(this))
        qtde->setFocus();
    else
        controles_.Controle(u"edtCodMotivo"_s)->setFocus();
}

void TFrmDetalheTroca::resizeEvent(QResizeEvent* Evento)
{
    TFrmBasico::resizeEvent(Evento);
    posicionaMarcaTodas();
}

// --- IVisaoDetalheTroca

void TFrmDetalheTroca::DefinirDecimais(const QString& Controle, int Casas)
{
    // A control that is not a TNumEdit is passed over silently.
    if (auto* n = qobject_cast<TNumEdit*>(controles_.Controle(Controle)))
        n->SetDecimals(Casas);
}

void TFrmDetalheTroca::DefinirItens(const QString& Controle, const QStringList& Itens)
{
    controles_.DefinirItens(Controle, Itens);
}

int TFrmDetalheTroca::Indice(const QString& Controle) const { return controles_.Indice(Controle); }

void TFrmDetalheTroca::DefinirIndice(const QString& Controle, int Indice) { controles_.DefinirIndice(Controle, Indice); }

void TFrmDetalheTroca::AbrirLista(const QString& Controle)
{
    // Nothing opens while the dialog is hidden, so the engine can ask for this during loading
    // without a stray popup. Once the list shows, eventFilter calls cmbMotivosDropDown.
    if (auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle)); c && isVisible())
        c->showPopup();
}

void TFrmDetalheTroca::MoverSelecao(const QString& Controle)
{
    auto* c = qobject_cast<QComboBox*>(controles_.Controle(Controle));
    if (!c || c->count() == 0)
        return;
    QAbstractItemView* lista = c->view();
    // Moves the highlight in the list, not the chosen item of the combo box. Without a highlight
    // the row is -1 and becomes 0; with five items, row 4 stays at 4. The empty case is left out
    // above because its last row would be -1.
    const int linha = std::min(lista->currentIndex().row() + 1, c->count() - 1);
    lista->setCurrentIndex(c->model()->index(linha, c->modelColumn()));
}

void TFrmDetalheTroca::AjustaForm(bool Series, bool Lotes)
{
    controles_.Mostrar(u"Series"_s, Series);
    controles_.Mostrar(u"Lotes"_s, Lotes);
    controles_.Mostrar(u"pnlComplem"_s, Series || Lotes);
    // With both kinds present the serial page comes first. The panel as a whole disappears when
    // there is neither, and adjustSize then takes back its space.
    if (Series)
        complementos_->setCurrentIndex(0);
    else if (Lotes)
        complementos_->setCurrentIndex(1);
    adjustSize();
}

void TFrmDetalheTroca::FocarColuna(const QString& Grade, int Coluna)
{
    auto* g = qobject_cast<QTableView*>(controles_.Controle(Grade));
    if (!g)
        return;
    // The grid was created as a child of its tab page, so its parent is the page to bring forward.
    // That comes first, since a widget on a hidden page cannot take the focus.
    complementos_->setCurrentWidget(g->parentWidget());
    g->setFocus(Qt::OtherFocusReason);
    if (g->model() && g->model()->rowCount() > 0) {
        // The current row is kept, or the first taken if there is none. In the lot grid the move
        // can also raise the column steps connected in montarTela; an empty grid just gets the
        // focus.
        const int linha = std::max(0, g->currentIndex().row());
        g->setCurrentIndex(g->model()->index(linha, Coluna));
    }
}

void TFrmDetalheTroca::DefinirGradeEditavel(const QString& Grade, bool Sim)
{
    // When allowed, editing starts by double click, by the platform's edit key or by simply
    // typing. The model still decides which cells accept it, which in the lot grid includes column
    // 2.
    if (auto* g = qobject_cast<QTableView*>(controles_.Controle(Grade)))
        g->setEditTriggers(Sim ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                     | QAbstractItemView::AnyKeyPressed
                               : QAbstractItemView::NoEditTriggers);
}

void TFrmDetalheTroca::Fechar(bool Confirmado)
{
    // The result set here is what the entries of TDetalheTrocaTela test to decide whether to copy
    // the values back.
    if (Confirmado)
        accept();
    else
        reject();
}
