#include "shell/menu/screens/f_movanta_desktop.h"

#include "access/menu/niveis_acesso_menu.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

enum ColunaMenuDesktop { ColCaption, ColLocalizacao, ColMenu, ColNomeCompleto, QtdColunasMenuDesktop };

const QString kSeparadorMostrado = QStringLiteral(" - ");

// Keeps the rows in which every typed word occurs.
class FiltroMenuDesktop : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    QStringList palavras;

    void aplicar() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int Linha, const QModelIndex& Pai) const override
    {
        if (palavras.isEmpty())
            return true;
        const QString nome =
            TfMovantaDesktop::SemAcento(sourceModel()->index(Linha, ColNomeCompleto, Pai).data(Qt::UserRole).toString());
        for (const QString& p : palavras)
            if (!nome.contains(TfMovantaDesktop::SemAcento(p)))
                return false;
        return true;
    }
};

// Draws a row as the caption, " - " and the path, the typed words in bold.
class DesenhoMenuDesktop : public QStyledItemDelegate {
public:
    DesenhoMenuDesktop(TfMovantaDesktop* Tela) : QStyledItemDelegate(Tela), tela_(Tela) {}

    void paint(QPainter* Pintor, const QStyleOptionViewItem& Opcao, const QModelIndex& Indice) const override
    {
        const bool selecionada = Opcao.state & QStyle::State_Selected;
        const QPalette& paleta = Opcao.palette;
        Pintor->save();
        Pintor->fillRect(Opcao.rect, selecionada ? QColor(99, 121, 169) : paleta.color(QPalette::Button));
        const QStringList palavras = tela_->Palavras();
        int x = Opcao.rect.left() + 2;
        auto desenha = [&](const QString& Texto, const QColor& Cor) {
            Pintor->setPen(Cor);
            for (const auto& [parte, negrito] : TfMovantaDesktop::DesenhaPalavras(Texto, palavras)) {
                QFont fonte = Opcao.font;
                fonte.setBold(negrito);
                Pintor->setFont(fonte);
                const QRect area(x, Opcao.rect.top(), Opcao.rect.right() - x, Opcao.rect.height());
                Pintor->drawText(area, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, parte);
                x += QFontMetrics(fonte).horizontalAdvance(parte);
            }
        };
        const QString caption = Indice.siblingAtColumn(ColCaption).data().toString();
        const QString local = Indice.siblingAtColumn(ColLocalizacao).data().toString();
        desenha(caption, selecionada ? paleta.color(QPalette::HighlightedText) : paleta.color(QPalette::WindowText));
        desenha(kSeparadorMostrado + local, selecionada ? QColor(203, 210, 226) : QColor(99, 121, 169));
        Pintor->restore();
    }

private:
    TfMovantaDesktop* tela_;
};

QString semPrimeiroE(QString Texto)
{
    const qsizetype i = Texto.indexOf(QLatin1Char('&'));
    if (i >= 0)
        Texto.remove(i, 1);
    return Texto;
}

// Every option under Pai that the user may open, with the path of its
// menus; an item under a hidden or disabled menu is left out.
void coletaMenuDesktop(IItemMenuAcesso* Pai, const QString& Caminho, bool Topo, QStandardItemModel& Dados)
{
    for (int i = 0; i < Pai->Count(); ++i) {
        IItemMenuAcesso* item = Pai->Items(i);
        const QString caption = item->Caption();
        // The own menu repeats options listed where they belong.
        if (Topo && caption == QLatin1String(TNiveisAcessoMenu::CaptionMeuMenu))
            continue;
        if (!item->Visible() || !item->Enabled() || caption == QLatin1String("-"))
            continue;
        if (item->Count() > 0) {
            const QString proprio = semPrimeiroE(caption);
            coletaMenuDesktop(item, Topo ? proprio : Caminho + QStringLiteral(" > ") + proprio, false, Dados);
            continue;
        }
        if (Topo)
            continue;  // a top-level item is a menu, not an option
        const QString semE = QString(caption).remove(QLatin1Char('&'));
        QList<QStandardItem*> linha;
        linha << new QStandardItem(semE) << new QStandardItem(Caminho) << new QStandardItem(item->Name());
        auto* nome = new QStandardItem(semE + kSeparadorMostrado + Caminho);
        nome->setData(semE + QLatin1String(TfMovantaDesktop::SeparadorNome) + Caminho, Qt::UserRole);
        linha << nome;
        Dados.appendRow(linha);
    }
}

}  // namespace

TfMovantaDesktop::TfMovantaDesktop(QWidget* Pai) : QDialog(Pai, Qt::Popup | Qt::FramelessWindowHint)
{
    // As a popup, any mouse press outside closes it; that press does
    // nothing else.
    setAttribute(Qt::WA_NoMouseReplay);
    setObjectName(QStringLiteral("fMovantaDesktop"));
    setWindowTitle(QStringLiteral("Menu do Sistema"));
    setWindowOpacity(0.95);
    resize(566, 231);

    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    QFont fonte = Edit->font();
    fonte.setPointSize(16);
    Edit->setFont(fonte);
    Edit->installEventFilter(this);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("X"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::reject);

    ClientDS = new QStandardItemModel(0, QtdColunasMenuDesktop, this);
    ClientDS->setObjectName(QStringLiteral("ClientDS"));
    filtro_ = new FiltroMenuDesktop(this);
    filtro_->setSourceModel(ClientDS);
    filtro_->setSortCaseSensitivity(Qt::CaseInsensitive);
    dbgMenu = new QTableView(this);
    dbgMenu->setObjectName(QStringLiteral("dbgMenu"));
    dbgMenu->setModel(filtro_);
    dbgMenu->horizontalHeader()->hide();
    dbgMenu->verticalHeader()->hide();
    dbgMenu->horizontalHeader()->setStretchLastSection(true);
    dbgMenu->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMenu->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgMenu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgMenu->setShowGrid(false);
    for (int c = 0; c < ColNomeCompleto; ++c)
        dbgMenu->setColumnHidden(c, true);
    dbgMenu->setItemDelegateForColumn(ColNomeCompleto, new DesenhoMenuDesktop(this));
    dbgMenu->installEventFilter(this);
    connect(dbgMenu, &QTableView::clicked, this, [this](const QModelIndex& Indice) {
        moveLinha(Indice.row());
        ExecutarLinha();
    });
    connect(Edit, &QLineEdit::textEdited, this, &TfMovantaDesktop::aoEditar);
    connect(Edit, &QLineEdit::textChanged, this, [this] {
        if (!mudandoTexto_)
            aplicaFiltro();
    });

    auto* barra = new QHBoxLayout;
    barra->addWidget(Edit, 1);
    barra->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(dbgMenu, 1);

    qApp->installEventFilter(this);
}

TfMovantaDesktop::~TfMovantaDesktop()
{
    qApp->removeEventFilter(this);
}

void TfMovantaDesktop::CarregarMenu(IItemMenuAcesso* Raiz)
{
    ClientDS->removeRows(0, ClientDS->rowCount());
    if (Raiz)
        coletaMenuDesktop(Raiz, QString(), true, *ClientDS);
    filtro_->sort(ColCaption, Qt::AscendingOrder);
    moveLinha(0);
}

void TfMovantaDesktop::IniciarPesquisa()
{
    modoPlaceholder();
    Edit->setFocus();
    aplicaFiltro();
}

QStringList TfMovantaDesktop::Linhas() const
{
    QStringList r;
    for (int i = 0; i < filtro_->rowCount(); ++i)
        r << filtro_->index(i, ColNomeCompleto).data().toString();
    return r;
}

int TfMovantaDesktop::LinhaAtual() const
{
    const QModelIndex atual = dbgMenu->currentIndex();
    return atual.isValid() ? atual.row() : -1;
}

QStringList TfMovantaDesktop::Palavras() const
{
    if (!digitando_)
        return {};
    return Edit->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString TfMovantaDesktop::SemAcento(const QString& Texto)
{
    QString r = Texto.toUpper();
    for (QChar& c : r) {
        switch (c.unicode()) {
        case u'À': case u'Á': case u'Â': case u'Ã': case u'Ä': c = u'A'; break;
        case u'È': case u'É': case u'Ê': case u'Ë': c = u'E'; break;
        case u'Ì': case u'Í': case u'Ï': c = u'I'; break;
        case u'Ò': case u'Ó': case u'Ô': case u'Õ': case u'Ö': c = u'O'; break;
        case u'Ù': case u'Ú': case u'Ü': c = u'U'; break;
        case u'Ç': c = u'C'; break;
        default: break;
        }
    }
    return r;
}

QList<QPair<QString, bool>> TfMovantaDesktop::DesenhaPalavras(const QString& Texto, const QStringList& Palavras)
{
    QList<QPair<QString, bool>> partes;
    QString resto = Texto;
    for (const QString& palavra : Palavras) {
        const QString procurada = SemAcento(palavra);
        if (procurada.isEmpty())
            continue;
        qsizetype pos;
        while ((pos = SemAcento(resto).indexOf(procurada)) >= 0) {
            if (pos > 0)
                partes.append({resto.left(pos), false});
            partes.append({resto.mid(pos, procurada.size()), true});
            resto = resto.mid(pos + procurada.size());
        }
    }
    if (!resto.isEmpty())
        partes.append({resto, false});
    return partes;
}

void TfMovantaDesktop::modoPlaceholder()
{
    digitando_ = false;
    mudandoTexto_ = true;
    Edit->setText(QLatin1String(TextoPlaceholder));
    mudandoTexto_ = false;
    QPalette p = Edit->palette();
    p.setColor(QPalette::Text, Qt::gray);
    Edit->setPalette(p);
    QFont f = Edit->font();
    f.setItalic(true);
    Edit->setFont(f);
    Edit->setCursorPosition(0);
}

void TfMovantaDesktop::modoDigitacao(const QString& Texto)
{
    digitando_ = true;
    QPalette p = Edit->palette();
    p.setColor(QPalette::Text, Qt::black);
    Edit->setPalette(p);
    QFont f = Edit->font();
    f.setItalic(false);
    Edit->setFont(f);
    Edit->setText(Texto.toUpper());
    Edit->setCursorPosition(static_cast<int>(Edit->text().size()));
}

void TfMovantaDesktop::aoEditar(const QString& Texto)
{
    if (!digitando_)
        return;
    if (Texto.isEmpty()) {
        modoPlaceholder();
        aplicaFiltro();
        return;
    }
    const QString maiusculas = Texto.toUpper();
    if (maiusculas != Texto) {
        const int cursor = Edit->cursorPosition();
        Edit->setText(maiusculas);
        Edit->setCursorPosition(cursor);
    }
}

void TfMovantaDesktop::aplicaFiltro()
{
    auto* filtro = static_cast<FiltroMenuDesktop*>(filtro_);
    filtro->palavras = Palavras();
    filtro->aplicar();
    if (filtro_->rowCount() > 0 && !dbgMenu->currentIndex().isValid())
        moveLinha(0);
    dbgMenu->viewport()->update();
}

void TfMovantaDesktop::moveLinha(int Linha)
{
    const int total = filtro_->rowCount();
    if (total == 0)
        return;
    Linha = std::clamp(Linha, 0, total - 1);
    dbgMenu->setCurrentIndex(filtro_->index(Linha, ColNomeCompleto));
}

void TfMovantaDesktop::ExecutarLinha()
{
    const QModelIndex atual = dbgMenu->currentIndex();
    if (!atual.isValid())
        return;
    const QString menu = atual.siblingAtColumn(ColMenu).data().toString();
    if (menu.trimmed().isEmpty())
        return;
    escolhido_ = menu;
    accept();
}

bool TfMovantaDesktop::teclaNoEdit(QKeyEvent* Evento)
{
    const int tecla = Evento->key();
    const bool ctrl = Evento->modifiers() & Qt::ControlModifier;
    switch (tecla) {
    case Qt::Key_Up:
        moveLinha(LinhaAtual() - 1);
        return true;
    case Qt::Key_Down:
        moveLinha(LinhaAtual() + 1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!ctrl)
            break;
        moveLinha(tecla == Qt::Key_Home ? 0 : filtro_->rowCount() - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ExecutarLinha();
        return true;
    case Qt::Key_Escape:
        return false;  // the screen's own key handler closes it
    default:
        break;
    }
    if (digitando_ && Edit->text().isEmpty())
        modoPlaceholder();
    if (digitando_)
        return false;
    // In placeholder mode only a letter starts the search; every other key
    // is swallowed.
    const QString texto = Evento->text();
    if (texto.size() == 1 && texto.at(0).unicode() < 128 && texto.at(0).isLetter()) {
        modoDigitacao(texto);
        aplicaFiltro();
    }
    return true;
}

bool TfMovantaDesktop::eventFilter(QObject* Objeto, QEvent* Evento)
{
    switch (Evento->type()) {
    case QEvent::KeyPress:
        if (Objeto == Edit)
            return teclaNoEdit(static_cast<QKeyEvent*>(Evento));
        if (Objeto == dbgMenu) {
            const int tecla = static_cast<QKeyEvent*>(Evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                ExecutarLinha();
                return true;
            }
        }
        break;
    case QEvent::KeyRelease:
    case QEvent::FocusOut:
        if (Objeto == Edit && digitando_ && Edit->text().isEmpty()) {
            modoPlaceholder();
            aplicaFiltro();
        }
        break;
    case QEvent::ApplicationStateChange:
        if (QGuiApplication::applicationState() != Qt::ApplicationActive && isVisible())
            reject();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

bool TfMovantaDesktop::event(QEvent* Evento)
{
    if (Evento->type() == QEvent::WindowDeactivate && isVisible())
        reject();
    return QDialog::event(Evento);
}

void TfMovantaDesktop::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape && Evento->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    if (Evento->key() == Qt::Key_Escape)
        return;  // Esc with shift keys does nothing
    QDialog::keyPressEvent(Evento);
}

void TfMovantaDesktop::wheelEvent(QWheelEvent* Evento)
{
    moveLinha(LinhaAtual() + (Evento->angleDelta().y() > 0 ? -1 : 1));
    Evento->accept();
}
