/*
 * Shows one seller's goals by month in a grid edited in place, with the rows and rules kept by the
 * engine, TMotorCadMetaVend. Abrir leaves the seller in two pending strings and opens the form by
 * name; the factory set up by Registrar reads them when it creates the window. Text typed in a
 * cell goes from the delegate to CelulaEditada and on to the engine, and DefinirLinhas copies the
 * engine's texts into the table. Keys are screened by the delegate for an open editor, by
 * eventFilter for the grid and the base field, and by FormKeyDown for the window.
 */
#include "registers/partners/screens/cad_meta_vend.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "shell/menu/screens/menu_itens.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The seller the next window is made for (the opener sets it just before).
QString& codigoPendenteMetaVend()
{
    static QString c;
    return c;
}

QString& nomePendenteMetaVend()
{
    static QString n;
    return n;
}

const QColor kCremeMetaVend(255, 251, 240);

// Whether a key may go into a cell: digits, the comma, Backspace and Enter.
bool teclaAceitaMetaVend(const QKeyEvent* Tecla)
{
    switch (Tecla->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    // Keys without text, such as Shift or the function keys, pass. Of the rest, "7" and "," are
    // accepted while "-" or "a" is refused.
    const QString t = Tecla->text();
    return t.isEmpty() || t.at(0).isDigit() || t.at(0) == u',';
}

// The grid's editors: "Mes/Ano" under its mask, the values free; each
// editor starts from the engine's text and hands what was typed back to it.
class TDelegadoMetaVend : public QStyledItemDelegate {
public:
    // The window becomes the delegate's parent and frees it, as setItemDelegate does not take
    // ownership.
    TDelegadoMetaVend(TFrmCadMetaVend& Tela) : QStyledItemDelegate(&Tela), tela_(Tela) {}

    QWidget* createEditor(QWidget* Pai, const QStyleOptionViewItem&, const QModelIndex& Indice) const override
    {
        auto* e = new QLineEdit(Pai);
        e->setObjectName(u"EditorMetaVend"_s);
        if (Indice.column() == TMotorCadMetaVend::ColMesAno)
            e->setInputMask(u"99/9999;_"_s);
        // createEditor is const while installEventFilter needs a non-const object, hence the cast.
        // The value columns have no mask, so the key filter is what keeps typed letters out of
        // them.
        e->installEventFilter(const_cast<TDelegadoMetaVend*>(this));
        return e;
    }
    void setEditorData(QWidget* Editor, const QModelIndex& Indice) const override
    {
        static_cast<QLineEdit*>(Editor)->setText(tela_.Motor().TextoEdicao(Indice.row(), Indice.column()));
    }
    // The table's model is not written here: the text goes to the engine, and the cell changes
    // when DefinirLinhas refreshes it. Unchanged text is not sent, so opening and leaving an
    // editor does not call the engine.
    void setModelData(QWidget* Editor, QAbstractItemModel*, const QModelIndex& Indice) const override
    {
        // With just "1" typed under the mask, displayText() gives "1_/____" and text() gives "1/",
        // which would lose the position of the gaps.
        auto* e = static_cast<QLineEdit*>(Editor);
        // The mask's blank positions read as "_".
        const QString texto = e->inputMask().isEmpty() ? e->text() : e->displayText();
        if (texto != tela_.Motor().TextoEdicao(Indice.row(), Indice.column()))
            tela_.CelulaEditada(Indice.row(), Indice.column(), texto);
    }
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        if (Evento->type() == QEvent::KeyPress && !teclaAceitaMetaVend(static_cast<QKeyEvent*>(Evento)))
            return true;
        // The base filter handles Enter, Tab and Esc, which commit or drop the edit, so accepted
        // keys must still reach it.
        return QStyledItemDelegate::eventFilter(Objeto, Evento);
    }
    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        // Rows alternately cream and white, the selected cell navy with
        // white text, the mark of the selected row sky blue.
        QStyleOptionViewItem o(Opcao);
        initStyleOption(&o, Indice);
        const bool selecionada = o.state & QStyle::State_Selected;
        const bool atual = selecionada && Indice.column() == TMotorCadMetaVend::ColMarcador;
        QColor fundo = Indice.row() % 2 == 0 ? kCremeMetaVend : QColor(Qt::white);
        QColor texto = Qt::black;
        if (atual) {
            fundo = QColor(135, 206, 235);
        } else if (selecionada) {
            fundo = QColor(0, 0, 128);
            texto = Qt::white;
        }
        Pintor->fillRect(o.rect, fundo);
        Pintor->setPen(texto);
        QString mostrado = o.text;
        // "S" becomes a ticked box and other text an empty one; the mark is a drawn character, not
        // a check box widget.
        if (Indice.column() == TMotorCadMetaVend::ColMarcador)
            mostrado = mostrado == u"S"_s ? QString(QChar(0x2611)) : QString(QChar(0x2610));
        const Qt::Alignment alinhamento = Indice.column() >= TMotorCadMetaVend::ColMeta
                                              ? Qt::AlignRight | Qt::AlignVCenter
                                              : Qt::AlignHCenter | Qt::AlignVCenter;
        Pintor->drawText(o.rect.adjusted(3, 0, -3, 0), int(alinhamento), mostrado);
    }

private:
    TFrmCadMetaVend& tela_;
};

}  // namespace

TFrmCadMetaVend::TFrmCadMetaVend(const QString& CodVendedor, const QString& Nome, QWidget* Pai)
    : TFrmChildBasico(Pai), TVisaoPorControles<IVisaoCadMetaVend>(controles_, *this)
{
    setObjectName(QString::fromLatin1(TMotorCadMetaVend::kNomeForm));
    setWindowTitle(QString::fromUtf8(TMotorCadMetaVend::kTitulo));
    // The window frees itself on closing, so the code that opens it must not delete it too.
    setAttribute(Qt::WA_DeleteOnClose);
    montarTela();
    // motor_ stays null until make_unique returns. DefinirLinhas reads motor_, so the engine can
    // fill the grid from FormCreate on, but not from its own constructor.
    motor_ = std::make_unique<TMotorCadMetaVend>(*this, ConexaoPrincipal());
    // QAbstractButton is the common base of the push buttons and of cbBaseMeta, so one lambda
    // connects both kinds.
    const auto botao = [this](const char* Nome, void (TMotorCadMetaVend::*Passo)()) {
        connect(static_cast<QAbstractButton*>(controles_.Controle(QString::fromLatin1(Nome))),
                &QAbstractButton::clicked, this, [this, Passo] { protegido([this, Passo] { ((*motor_).*Passo)(); }); });
    };
    botao("BtInc", &TMotorCadMetaVend::BtIncClick);
    botao("BtExc", &TMotorCadMetaVend::BtExcClick);
    botao("BtOk", &TMotorCadMetaVend::BtOkClick);
    botao("BtSair", &TMotorCadMetaVend::BtSairClick);
    botao("cbBaseMeta", &TMotorCadMetaVend::cbBaseMetaClick);
    connect(grade_, &QTableWidget::cellDoubleClicked, this,
            [this](int Linha) { protegido([this, Linha] { motor_->PInverteMarcador(Linha); }); });
    protegido([&] { motor_->FormCreate(CodVendedor, Nome); });
}

TFrmCadMetaVend::~TFrmCadMetaVend() = default;

void TFrmCadMetaVend::Registrar()
{
    RegistrarTelaForm(QString::fromLatin1(TMotorCadMetaVend::kNomeForm),
                      [] { return new TFrmCadMetaVend(codigoPendenteMetaVend(), nomePendenteMetaVend()); });
}

// The seller passes through the pending strings because the factory takes no arguments. They are
// cleared right after, so the window has to be created before AbrirTelaForm returns.
void TFrmCadMetaVend::Abrir(const QString& CodVendedor, const QString& Nome)
{
    codigoPendenteMetaVend() = CodVendedor;
    nomePendenteMetaVend() = Nome;
    AbrirTelaForm(QString::fromLatin1(TMotorCadMetaVend::kNomeForm));
    codigoPendenteMetaVend().clear();
    nomePendenteMetaVend().clear();
}

void TFrmCadMetaVend::montarTela()
{
    resize(560, 420);
    auto* geral = new QVBoxLayout(this);
    TLinhaControles(this, controles_, geral)
        .rotulo(u"Vendedor"_s)
        .campo(u"edtCodVendedor"_s, 60)
        .campo(u"edtNomeVendedor"_s, 320);
    TLinhaControles(this, controles_, geral).caixa(u"cbBaseMeta"_s, u"Base sobre meta"_s).campo(u"edtBaseMeta"_s, 50);
    for (const char* c : {"edtCodVendedor", "edtNomeVendedor"})
        static_cast<QLineEdit*>(controles_.Controle(QString::fromLatin1(c)))->setReadOnly(true);
    auto* base = static_cast<QLineEdit*>(controles_.Controle(u"edtBaseMeta"_s));
    base->setMaxLength(3);
    base->installEventFilter(this);

    grade_ = new QTableWidget(0, 4, this);
    grade_->setObjectName(u"dbgMetaVendedor"_s);
    grade_->setHorizontalHeaderLabels({u"Marcar"_s, u"Mes/Ano"_s, u"Meta(R$)"_s, u"Base(%)"_s});
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click is not an edit trigger because it inverts the row's mark; typing or the edit
    // key opens an editor.
    grade_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    grade_->verticalHeader()->setVisible(false);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setItemDelegate(new TDelegadoMetaVend(*this));
    grade_->installEventFilter(this);
    controles_.Registrar(grade_);
    geral->addWidget(grade_, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    const QPair<const char*, QString> legendas[] = {
        {"BtInc", u"&Inclusão"_s}, {"BtExc", u"&Exclusão"_s}, {"BtOk", u"&Ok"_s}, {"BtSair", u"&Sair"_s}};
    for (const auto& [nome, legenda] : legendas) {
        auto* b = new QPushButton(legenda, this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        controles_.Registrar(b);
        botoes->addWidget(b);
    }
    controles_.Controle(u"BtInc"_s)->setToolTip(u"F2 - Inclusão"_s);
    geral->addLayout(botoes);
}

void TFrmCadMetaVend::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TFrmCadMetaVend::CelulaEditada(int Linha, int Coluna, const QString& Texto)
{
    protegido([&] { motor_->DefinirTexto(Linha, Coluna, Texto); });
}

void TFrmCadMetaVend::proximaColuna()
{
    // With two rows, ColBase on row 0 leads to ColMesAno on row 1, passing over the mark, and
    // ColBase on row 1 stays put. With no current cell, row and column are -1 and the move goes to
    // row 0, column 0.
    const int linha = qMax(0, grade_->currentRow());
    const int coluna = grade_->currentColumn();
    if (coluna < TMotorCadMetaVend::ColBase)
        grade_->setCurrentCell(linha, coluna + 1);
    else if (linha + 1 < grade_->rowCount())
        grade_->setCurrentCell(linha + 1, TMotorCadMetaVend::ColMesAno);
}

bool TFrmCadMetaVend::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The filters are installed in montarTela, before the engine exists, so keys are screened once
    // motor_ is set.
    if (Evento->type() == QEvent::KeyPress && motor_) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        if (Objeto == controles_.Controle(u"edtBaseMeta"_s)) {
            const QString t = tecla->text();
            if (!t.isEmpty() && t.at(0).unicode() >= u' ' && !t.at(0).isDigit())
                return true;
        } else if (Objeto == grade_) {
            const int linha = grade_->currentRow();
            // Space and Delete are tested before the mark column rule, which would otherwise take
            // them as ordinary keys and move on.
            if (tecla->key() == Qt::Key_Space) {
                protegido([&] { motor_->PInverteMarcador(linha); });
                return true;
            }
            if (tecla->key() == Qt::Key_Delete) {
                protegido([&] { motor_->TeclaDelete(linha); });
                return true;
            }
            // With three rows, Down on row 2 gives 3 >= 3 and appends, while on row 1 the table
            // moves as usual. An empty grid has row -1, so 0 >= 0 appends too.
            if (tecla->key() == Qt::Key_Down && linha + 1 >= grade_->rowCount()) {
                // Down past the last row appends one, as Inclusão does.
                protegido([this] { motor_->BtIncClick(); });
                return true;
            }
            if (grade_->currentColumn() == TMotorCadMetaVend::ColMarcador && !tecla->text().isEmpty()) {
                // The mark column takes no key: the focus goes on.
                proximaColuna();
                return true;
            }
            if (!teclaAceitaMetaVend(tecla))
                return true;
        }
    }
    return TFrmChildBasico::eventFilter(Objeto, Evento);
}

bool TFrmCadMetaVend::FormKeyDown(QKeyEvent* Evento)
{
    const int tecla = CodigoTecla(Evento);
    QWidget* foco = focusWidget();
    // An open editor is a descendant of the grid, so Enter typed in a cell counts as being in the
    // grid.
    const bool naGrade = foco && (foco == grade_ || grade_->isAncestorOf(foco));
    if (naGrade && tecla == VK_RETURN) {
        // Enter moves to the next column, committing what was typed.
        UltimaTecla = tecla;
        proximaColuna();
        grade_->setFocus();
        return true;
    }
    // VK_F1 + 1 is the code of F2, taken here whether or not the grid has the focus.
    if (tecla == VK_F1 + 1) {
        UltimaTecla = tecla;
        protegido([this] { motor_->BtIncClick(); });
        return true;
    }
    // Returning false leaves Up untaken for the grid, and the base form is not consulted.
    if (naGrade && tecla == VK_UP)
        return false;
    return TFrmChildBasico::FormKeyDown(Evento);
}

void TFrmCadMetaVend::showEvent(QShowEvent* Evento)
{
    TFrmChildBasico::showEvent(Evento);
    protegido([this] { motor_->FormShow(); });
}

// --- IVisaoCadMetaVend

void TFrmCadMetaVend::DefinirLinhas(const QList<TLinhaMetaVend>& Linhas)
{
    ajustando_ = true;
    // Rows and texts are changed just where they differ, so a refresh with the same row count
    // keeps the current cell and the selection.
    if (grade_->rowCount() != Linhas.size())
        grade_->setRowCount(int(Linhas.size()));
    for (int l = 0; l < Linhas.size(); ++l)
        for (int c = 0; c < grade_->columnCount(); ++c) {
            // The text comes from the engine by position; Linhas supplies just the row count, so
            // the engine's own list must be up to date before it calls.
            const QString texto = motor_->TextoCelula(l, c);
            if (QTableWidgetItem* item = grade_->item(l, c)) {
                if (item->text() != texto)
                    item->setText(texto);
            } else {
                auto* novo = new QTableWidgetItem(texto);
                // Without the editable flag no editor opens on the mark.
                if (c == TMotorCadMetaVend::ColMarcador)
                    novo->setFlags(novo->flags() & ~Qt::ItemIsEditable);
                grade_->setItem(l, c, novo);
            }
        }
    ajustando_ = false;
}

int TFrmCadMetaVend::LinhaAtual() const
{
    return grade_->currentRow();
}

void TFrmCadMetaVend::DefinirCelula(int Linha, int Coluna)
{
    grade_->setCurrentCell(Linha, Coluna);
}

void TFrmCadMetaVend::Fechar()
{
    TFrmChildBasico::Fechar();
}
