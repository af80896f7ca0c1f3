#include "core/screens/rotinas_tela.h"

#include "core/db/field.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/funcoes/message_util.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"
#include "core/screens/apresentador_qt.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"

#include <QAbstractItemDelegate>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <algorithm>

namespace {

bool destacavel(const QWidget* c)
{
    return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractSpinBox*>(c)
           || qobject_cast<const QCheckBox*>(c) || qobject_cast<const QRadioButton*>(c)
           || qobject_cast<const QGroupBox*>(c);
}

void pintarFundo(QWidget* Controle, const QColor& Cor)
{
    QPalette p = Controle->palette();
    p.setColor(QPalette::Base, Cor);
    p.setColor(QPalette::Window, Cor);
    Controle->setPalette(p);
    Controle->setAutoFillBackground(true);
}

}  // namespace

QPoint PosicaoCentralizadaDesktop(const QSize& Desktop, const QSize& Form)
{
    return {(Desktop.width() - Form.width()) / 2, (Desktop.height() - Form.height()) / 2 - 90};
}

void PCentralizaForm(QWidget* Form)
{
    if (!Form)
        return;
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        return;
    Form->move(PosicaoCentralizadaDesktop(tela->geometry().size(), Form->frameGeometry().size()));
}

QPoint PosicaoSobrePrincipal(int LarguraCliente, int AlturaCliente, int LarguraBarra, int AlturaBarra,
                             int AlturaPainelTopo, int LarguraForm, int AlturaForm)
{
    auto metade = [](int x) { return x / 2; };
    return {metade(LarguraCliente - LarguraBarra) - metade(LarguraForm - LarguraBarra),
            metade(AlturaCliente - AlturaBarra) - metade(AlturaForm - AlturaBarra) -
                metade(AlturaPainelTopo - AlturaBarra)};
}

void PPosicionaSobrePrincipal(QWidget* Form, QWidget* Dono)
{
    auto* principal = Dono ? qobject_cast<QMainWindow*>(Dono->window()) : nullptr;
    if (!Form || !principal)
        return;
    const QToolBar* barra = principal->findChild<QToolBar*>();
    const QWidget* area = principal->centralWidget();
    const int topo = area ? area->geometry().top() : 0;
    const QPoint p = PosicaoSobrePrincipal(principal->width(), principal->height(), barra ? barra->width() : 0,
                                           barra ? barra->height() : 0, topo, Form->frameGeometry().width(),
                                           Form->frameGeometry().height());
    Form->move(principal->mapToGlobal(QPoint(qMax(0, p.x()), qMax(0, p.y()))));
}

QPushButton* FNovoBotao(QWidget* Pai, const char* Nome, const QString& Texto)
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(QLatin1String(Nome));
    b->setAutoDefault(false);
    return b;
}

bool FDestacaControle(QWidget* Controle, bool Focar)
{
    if (Controle && destacavel(Controle)) {
        pintarFundo(Controle, QColor(0xFF, 0xFB, 0xF0));  // cream
        if (Focar)
            Controle->setFocus();
    }
    return false;
}

void PRestauraCorControle(QWidget* Controle)
{
    if (Controle && destacavel(Controle))
        pintarFundo(Controle, Qt::white);
}

QWidget* FControleDoFoco(QWidget* Widget)
{
    for (QWidget* w = Widget ? Widget->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* lookup = qobject_cast<QComboBox*>(w))
            return lookup;
    return Widget;
}

void PFocaControle(QWidget* Controle)
{
    apresentadorQt::focarSePuder(Controle);
}

void PMascaraCEP(QLineEdit* Edit)
{
    Edit->setInputMask(QStringLiteral("99999-999;_"));
}

void PMensagem(const QString& Msg, int Tipo)
{
    switch (Tipo) {
    case 0:
        TMessageUtil::MostrarAlerta(Msg);
        break;
    case 1:
        TMessageUtil::MostrarErro(Msg);
        break;
    case 2:
    case 3:
        TMessageUtil::MostrarInformacao(Msg);
        break;
    default:
        break;
    }
}

QSize PTamanhoMedioCaractere(const QFont& Fonte)
{
    const QFontMetrics m(Fonte);
    const QString letras = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {m.horizontalAdvance(letras) / 52, m.height()};
}

namespace {

// The one-line prompt of FInputSenha and FInputBox: OK copies the text into
// Valor and answers true; any other close answers false.
bool perguntarTextoTela(const QString& Titulo, const QString& Rotulo, QString& Valor, bool Senha)
{
    QDialog dialogo;
    dialogo.setObjectName(QStringLiteral("InputSenha"));
    dialogo.setWindowTitle(Titulo);
    const QSize caractere = PTamanhoMedioCaractere(dialogo.font());
    // Dialog units: a quarter of the average width, an eighth of the height.
    auto x = [&](int u) { return u * caractere.width() / 4; };
    auto y = [&](int u) { return u * caractere.height() / 8; };
    dialogo.setFixedSize(x(180), y(63));
    auto* rotulo = new QLabel(Rotulo, &dialogo);
    rotulo->move(x(8), y(8));
    auto* edit = new QLineEdit(&dialogo);
    edit->setObjectName(QStringLiteral("Senha"));
    edit->setGeometry(x(8), y(19), x(164), edit->sizeHint().height());
    edit->setMaxLength(255);
    if (Senha) {
        dialogo.setObjectName(QStringLiteral("InputSenha"));
        edit->setEchoMode(QLineEdit::Password);
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& t) {
            const int pos = edit->cursorPosition();
            edit->setText(t.toUpper());
            edit->setCursorPosition(pos);
        });
    } else {
        dialogo.setObjectName(QStringLiteral("InputBox"));
        edit->setObjectName(QStringLiteral("Valor"));
    }
    edit->setText(Valor);
    edit->selectAll();
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialogo);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(x(38), y(41), x(50), y(14));
    ok->setDefault(true);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), &dialogo);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setGeometry(x(92), y(41), x(50), y(14));
    QObject::connect(ok, &QPushButton::clicked, &dialogo, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return false;
    Valor = edit->text();
    return true;
}

}  // namespace

bool FInputSenha(const QString& Titulo, const QString& Rotulo, QString& Valor)
{
    return perguntarTextoTela(Titulo, Rotulo, Valor, true);
}

QString FInputBox(const QString& Titulo, const QString& Rotulo, const QString& Padrao)
{
    QString valor = Padrao;
    return perguntarTextoTela(Titulo, Rotulo, valor, false) ? valor : Padrao;
}

void PMostraLinhasGrade(QTableWidget* Grade, const QList<QStringList>& Linhas, int Colunas, int Coluna, int Linha,
                        const std::function<void(QTableWidgetItem& Celula, int Coluna)>& Formatar)
{
    if (!Linhas.isEmpty())
        Grade->setHorizontalHeaderLabels(Linhas.first());
    Grade->setRowCount(qMax(1, static_cast<int>(Linhas.size()) - 1));
    for (int r = 1; r < Linhas.size(); ++r)
        for (int c = 0; c < Colunas; ++c) {
            auto* item = Grade->item(r - 1, c);
            if (!item) {
                item = new QTableWidgetItem;
                Grade->setItem(r - 1, c, item);
            }
            item->setText(Linhas[r].value(c));
            if (Formatar)
                Formatar(*item, c);
        }
    if (Linha >= 1)
        Grade->setCurrentCell(Linha - 1, Coluna);
}

void POrdenaGrade(QTableWidget* Grade, int Coluna, int NumColunas, int Tipo)
{
    if (!Grade || Grade->rowCount() < 1)
        return;
    struct Linha {
        QString chave;
        QStringList celulas;
    };
    auto texto = [Grade](int l, int c) {
        const QTableWidgetItem* i = Grade->item(l, c);
        return i ? i->text() : QString();
    };
    QList<Linha> linhas;
    for (int l = 0; l < Grade->rowCount(); ++l) {
        Linha linha;
        for (int c = 0; c < NumColunas; ++c)
            linha.celulas << texto(l, c);
        QString chave = texto(l, Coluna);
        if (Tipo == 1)
            chave = FStrZero(chave.remove(QLatin1Char('.')).remove(QLatin1Char(',')), 12);
        else if (Tipo == 2)
            chave = chave.mid(6, 4) + chave.mid(3, 2) + chave.mid(0, 2);
        linha.chave = chave;
        linhas << linha;
    }
    QCollator colador{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    colador.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(linhas.begin(), linhas.end(),
              [&](const Linha& a, const Linha& b) { return colador.compare(a.chave, b.chave) < 0; });
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < NumColunas; ++c) {
            QTableWidgetItem* i = Grade->item(l, c);
            if (!i) {
                i = new QTableWidgetItem;
                Grade->setItem(l, c, i);
            }
            i->setText(linhas.at(l).celulas.at(c));
        }
}

void PListaImpressoras(QStringList& Lista)
{
    Lista = QPrinterInfo::availablePrinterNames();
}

int FIndiceImpressora(const QString& Nome)
{
    const QStringList nomes = QPrinterInfo::availablePrinterNames();
    for (int i = 0; i < nomes.size(); ++i)
        if (nomes.at(i).compare(Nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void PAlinhaDireitaCelulaGrid(QPainter* Canvas, QTableWidget* Grade, int ACol, int ARow, const QRect& Rect,
                              int Coluna)
{
    if (!Canvas || !Grade || ACol != Coluna)
        return;
    const QTableWidgetItem* item = Grade->item(ARow, ACol);
    const QString texto = item ? item->text().left(80) : QString();
    Canvas->fillRect(Rect, Canvas->brush());
    Canvas->drawText(Rect.adjusted(0, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                     texto);
}

namespace {

const QString kMarcador = QStringLiteral("MARCADOR");
const QColor kAzulCeu(0xA6, 0xCA, 0xF0);
const QColor kMarinho(0x00, 0x00, 0x80);

bool dataSetComLinhas(const TClientDataSet* DataSet)
{
    return DataSet && DataSet->Active() && !DataSet->IsEmpty();
}

TClientDataSet* dataSetDaGrade(const QTableView* Grid)
{
    const auto* modelo = Grid ? qobject_cast<const ModeloClientDataSet*>(Grid->model()) : nullptr;
    return modelo ? modelo->DataSet() : nullptr;
}

// Screen updates suspended for a scope, resumed also after an error.
class SuspensaoDataSet {
public:
    explicit SuspensaoDataSet(TClientDataSet* DataSet) : dataSet_(DataSet) { dataSet_->DisableControls(); }
    ~SuspensaoDataSet() { dataSet_->EnableControls(); }
    SuspensaoDataSet(const SuspensaoDataSet&) = delete;
    SuspensaoDataSet& operator=(const SuspensaoDataSet&) = delete;

private:
    TClientDataSet* dataSet_;
};

// The cell drawn the way a grid draws it: filled, the text on the left.
void desenharPadrao(QPainter* Canvas, const QRect& Rect, const QString& Texto, const QColor& Fundo,
                    const QColor& Fonte)
{
    Canvas->fillRect(Rect, Fundo);
    Canvas->setPen(Fonte);
    Canvas->drawText(Rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Texto);
}

void definirTodos(TClientDataSet* DataSet, const QString& Valor)
{
    SuspensaoDataSet suspensao(DataSet);
    struct VoltaAoInicio {
        TClientDataSet* d;
        ~VoltaAoInicio()
        {
            try {
                d->First();
            } catch (...) {
            }
        }
    } volta{DataSet};
    TCampoMemoria& marcador = DataSet->FieldByName(kMarcador);
    DataSet->First();
    while (!DataSet->Eof()) {
        DataSet->Edit();
        marcador.SetAsString(Valor);
        DataSet->Post();
        DataSet->Next();
    }
}

}  // namespace

void PConfirmaEdicaoGrade(QAbstractItemView* Grade)
{
    QWidget* editor = QApplication::focusWidget();
    if (!Grade || !editor || editor == Grade || !Grade->isAncestorOf(editor))
        return;
    QMetaObject::invokeMethod(Grade, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    QMetaObject::invokeMethod(Grade, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    Grade->setFocus();
}

void PLigaGradeDataSet(QTableView* Grid, TClientDataSet* DataSet)
{
    auto* modelo = new ModeloClientDataSet(DataSet, Grid);
    Grid->setModel(modelo);
    QObject::connect(Grid->selectionModel(), &QItemSelectionModel::currentRowChanged, DataSet,
                     [DataSet](const QModelIndex& atual) {
                         if (atual.isValid() && DataSet->Active() && DataSet->RecNo() != atual.row() + 1)
                             DataSet->SetRecNo(atual.row() + 1);
                     });
    QObject::connect(DataSet, &TClientDataSet::cursorMovido, Grid, [Grid, modelo](int linha) {
        if (linha < 0 || Grid->model() != modelo)
            return;
        const int coluna = std::max(0, Grid->currentIndex().column());
        if (Grid->currentIndex().row() != linha)
            Grid->setCurrentIndex(modelo->index(linha, coluna));
    });
}

void PAlternaMarcador(QTableView* /*Grid*/, TClientDataSet* DataSet, QCheckBox* CaixaTodos)
{
    if (!dataSetComLinhas(DataSet))
        return;
    SuspensaoDataSet suspensao(DataSet);
    TCampoMemoria& marcador = DataSet->FieldByName(kMarcador);
    DataSet->Edit();
    if (marcador.AsString() != QLatin1String("S")) {
        const int registro = DataSet->RecNo();
        marcador.SetAsString(QStringLiteral("S"));
        bool todos = true;
        for (int r = 1; r <= DataSet->RecordCount(); ++r) {
            DataSet->SetRecNo(r);
            if (marcador.AsString() == QLatin1String("N")) {
                todos = false;
                break;
            }
        }
        if (CaixaTodos)
            CaixaTodos->setChecked(todos);
        DataSet->SetRecNo(registro);
    } else {
        marcador.SetAsString(QStringLiteral("N"));
        if (CaixaTodos)
            CaixaTodos->setChecked(false);
    }
    DataSet->Post();
}

void PInverteMarcador(QTableView* /*Grid*/, TClientDataSet* DataSet)
{
    if (!dataSetComLinhas(DataSet))
        return;
    SuspensaoDataSet suspensao(DataSet);
    DataSet->Post();
    TCampoMemoria& campo = DataSet->Fields(0);
    DataSet->Edit();
    if (campo.AsString() != QLatin1String("S")) {
        const int registro = DataSet->RecNo();
        campo.SetAsString(QStringLiteral("S"));
        DataSet->Post();
        DataSet->SetRecNo(registro);
    } else {
        campo.SetAsString(QStringLiteral("N"));
        DataSet->Post();
    }
}

void PAtualizaMarcaTodos(TClientDataSet* DataSet, QCheckBox* CaixaTodos)
{
    if (!dataSetComLinhas(DataSet) || DataSet->ControlsDisabled() || !CaixaTodos)
        return;
    definirTodos(DataSet, CaixaTodos->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
}

void PDefineMarcadorTodos(TClientDataSet* DataSet, const QString& Valor)
{
    if (!dataSetComLinhas(DataSet) || DataSet->ControlsDisabled())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct Cursor {
        ~Cursor() { QGuiApplication::restoreOverrideCursor(); }
    } cursor;
    definirTodos(DataSet, Valor);
}

QList<QPixmap> ImagensMarcador(QWidget* Dono)
{
    QList<QPixmap> imagens;
    for (const bool marcado : {false, true}) {
        QPixmap p(16, 16);
        p.fill(Qt::white);
        QPainter pintor(&p);
        QStyleOptionButton opcao;
        opcao.rect = QRect(0, 0, 16, 16);
        opcao.state = QStyle::State_Enabled | (marcado ? QStyle::State_On : QStyle::State_Off);
        Dono->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opcao, &pintor, Dono);
        imagens << p;
    }
    return imagens;
}

void PDesenhaMarcadorGrid(QPainter* Canvas, QTableView* Sender, const QRect& Rect, const QModelIndex& Celula,
                          const QList<QPixmap>& Imagens, QStyle::State Estado)
{
    TClientDataSet* dataSet = dataSetDaGrade(Sender);
    if (!Canvas || !Sender || !dataSet || !Celula.isValid())
        return;
    const bool selecionada = (Estado & QStyle::State_Selected) && dataSet->RecordCount() > 0;
    const QString texto = Celula.data(Qt::DisplayRole).toString();
    desenharPadrao(Canvas, Rect, texto, selecionada ? kAzulCeu : QColor(Qt::white), Qt::black);

    if (Sender->horizontalHeader()->visualIndex(Celula.column()) != 0)
        return;
    TCampoMemoria* marcador = dataSet->FindField(kMarcador);
    const QString marca = marcador ? dataSet->ValorNaLinha(Celula.row(), marcador->Index()).toString() : QString();
    const auto imagem = [&](int i) {
        if (i < Imagens.size())
            Canvas->drawPixmap(Rect.left() + 1, Rect.top() + 1, Imagens.at(i));
    };
    if (Celula.column() == 0) {
        Canvas->fillRect(Rect, selecionada ? kAzulCeu : QColor(Qt::white));
        imagem(marca == QLatin1String("S") ? 1 : 0);
    }
    if (Estado & QStyle::State_HasFocus) {
        if (marca == QLatin1String("S"))
            imagem(1);
        else if (marca == QLatin1String("N"))
            imagem(0);
    }
}

void POrdenaColunaGrid(QTableView* Grid, int Coluna, TClientDataSet* DataSet)
{
    if (!DataSet || !DataSet->Active())
        return;
    TClientDataSet* dataSet = dataSetDaGrade(Grid);
    if (!dataSet)
        dataSet = DataSet;
    if (Coluna < 0 || Coluna >= dataSet->FieldCount())
        return;
    const QString campo = dataSet->Fields(Coluna).FieldName();
    if (dataSet->IndexFieldNames().compare(campo, Qt::CaseInsensitive) == 0) {
        const QString indice = (campo + QStringLiteral("_INV")).toUpper();
        if (!dataSet->IndexExists(indice))
            dataSet->AddIndex(indice, campo, true);
        dataSet->SetIndexName(indice);
    } else {
        dataSet->SetIndexFieldNames(campo);
    }
    dataSet->First();
}

void PDesenhaCelulaZebrada(QPainter* Canvas, QTableView* Grid, const QRect& Rect, const QModelIndex& Celula,
                           QStyle::State Estado, const QColor& CorImpar, const QColor& CorPar, bool Destacar)
{
    try {
        if (!Canvas || !Celula.isValid())
            return;
        QColor fundo;
        QColor fonte = Grid ? Grid->palette().color(QPalette::Text) : QColor(Qt::black);
        if (Destacar) {
            fundo = CorImpar;
            fonte = Qt::white;
        } else {
            const int registro = Celula.row() + 1;
            fundo = registro % 2 == 1 ? CorImpar : CorPar;
        }
        const QString texto = Celula.data(Qt::DisplayRole).toString();
        desenharPadrao(Canvas, Rect, texto, fundo, fonte);
        if (Estado & QStyle::State_Selected)
            desenharPadrao(Canvas, Rect, texto, kMarinho, Qt::white);
    } catch (const EMovanta& e) {
        throw Exception(QStringLiteral("Erro ao desenhar celula do grid.") + e.Message());
    }
}

void PCursorTituloGrid(QTableView* Grid, int X, int Y)
{
    if (!Grid)
        return;
    const QHeaderView* titulos = Grid->horizontalHeader();
    if (!titulos->isHidden() && titulos->geometry().contains(X, Y))
        Grid->setCursor(Qt::PointingHandCursor);
    else
        Grid->unsetCursor();
}
