/*
 * Runs the modal dialog that picks one fiscal receipt of type ECF, SAT or NFC-e and returns its
 * import key. Type and period feed carregaCupons, which loads bo_, redraws the grid and then
 * resets the filter fields. The receipt is chosen by typing the two keys or by marking a grid row;
 * both paths go through bo_, which holds the receipts, the filter and the marks, and the grid is
 * redrawn from it after each step. A successful choice enables OK, and confirma checks again
 * before storing cupomImportacao_ and accepting.
 */
#include "invoicing/dialogs/imports/screens/f_importa_cupom_fiscal.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/texto/preenchimento.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Names and places the widget and hands it back with its own type, so creation and assignment fit
// in one expression.
template <class W>
W* poeCupomFiscal(W* Widget, const QString& Nome, int X, int Y, int Largura, int Altura = 21)
{
    Widget->setObjectName(Nome);
    Widget->setGeometry(X, Y, Largura, Altura);
    return Widget;
}

// Movement date of the session, not the system clock, less the given days: with a movement date of
// 10/03/2024, 3 gives "07/03/2024".
QString dataMovimentoCupom(int DiasAntes = 0)
{
    return TSessao::get()->RetornaDataMovimento().date().addDays(-DiasAntes).toString(QStringLiteral("dd/MM/yyyy"));
}

}  // namespace

TFImportaCumpomFiscal::TFImportaCumpomFiscal(const QString& CodOperNota, QWidget* Dono)
    : QDialog(Dono), bo_(std::make_unique<TImportaCupomFiscalBO>(TConexao::get()->GetConexao(), CodOperNota))
{
    setObjectName(QStringLiteral("FImportaCumpomFiscal"));
    setWindowTitle(QStringLiteral("Importa Cupom Fiscal"));
    setFixedSize(640, 420);
    cbxTipoVenda = poeCupomFiscal(new QComboBox(this), QStringLiteral("cbxTipoVenda"), 10, 10, 90);
    // tipo() maps these entries by position, so their order must match its switch.
    cbxTipoVenda->addItems({QStringLiteral("ECF"), QStringLiteral("SAT"), QStringLiteral("NFC-e")});
    DataInicial = poeCupomFiscal(new QLineEdit(dataMovimentoCupom(3), this), QStringLiteral("DataInicial"), 110, 10, 90);
    DataFinal = poeCupomFiscal(new QLineEdit(dataMovimentoCupom(), this), QStringLiteral("DataFinal"), 210, 10, 90);
    Label4 = poeCupomFiscal(new QLabel(QStringLiteral("Por padrão retorna os 3 últimos dias."), this),
                            QStringLiteral("Label4"), 310, 12, 320);
    Label1 = poeCupomFiscal(new QLabel(QStringLiteral("Caixa"), this), QStringLiteral("Label1"), 10, 40, 60);
    Caixa = poeCupomFiscal(new QLineEdit(this), QStringLiteral("Caixa"), 70, 38, 110);
    // Lies exactly over Caixa; areaFiltro shows one of the two. For SAT the chosen serial is still
    // copied into the hidden Caixa, because the checks read it from there.
    cbxSerialSat = poeCupomFiscal(new QComboBox(this), QStringLiteral("cbxSerialSat"), 70, 38, 110);
    cbxSerialSat->hide();
    Label2 = poeCupomFiscal(new QLabel(QStringLiteral("Cupom"), this), QStringLiteral("Label2"), 200, 40, 60);
    Cupom = poeCupomFiscal(new QLineEdit(this), QStringLiteral("Cupom"), 260, 38, 100);
    NaoHaCupons = poeCupomFiscal(new QLabel(QStringLiteral("Não há cupons a serem exibidos no período."), this),
                                 QStringLiteral("NaoHaCupons"), 10, 40, 400);
    NaoHaCupons->hide();
    dbgDocumentos = poeCupomFiscal(new QTableWidget(this), QStringLiteral("dbgDocumentos"), 10, 70, 620, 300);
    dbgDocumentos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgDocumentos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgDocumentos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDocumentos->verticalHeader()->hide();
    // Lets eventFilter see Space before the table handles it.
    dbgDocumentos->installEventFilter(this);
    BtOK = poeCupomFiscal(new QPushButton(QStringLiteral("&OK"), this), QStringLiteral("BtOK"), 230, 385, 80, 25);
    BtSair = poeCupomFiscal(new QPushButton(QStringLiteral("&Sair"), this), QStringLiteral("BtSair"), 330, 385, 80, 25);
    // Stays disabled until validaCupom or marca finds a valid receipt.
    BtOK->setEnabled(false);
    BtOK->setAutoDefault(false);
    BtSair->setAutoDefault(false);

    // Connected after the items were added, so filling the combo loads nothing; the first load
    // comes from showEvent.
    connect(cbxTipoVenda, &QComboBox::currentIndexChanged, this, [this] { carregaCupons(); });
    // The fields left with Enter place the focus themselves.
    connect(DataInicial, &QLineEdit::returnPressed, this, [this] {
        // QLineEdit emits returnPressed and then passes the key on to the dialog. Without this
        // flag keyPressEvent would move the focus one control further than the handler placed it.
        tratado_ = true;
        saiDataInicial();
    });
    connect(DataFinal, &QLineEdit::returnPressed, this, [this] {
        tratado_ = true;
        saiDataFinal();
    });
    connect(Caixa, &QLineEdit::returnPressed, this, [this] {
        tratado_ = true;
        if (validaCaixa())
            Cupom->setFocus();
    });
    // textEdited reports typing, not setText, so a value written back by the checks does not drop
    // the filter they work with. Typing does drop it, and brings the loaded rows back until the
    // next check.
    connect(Caixa, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        bo_->RemoveFiltro();
        preencheGrade();
        const int indice = cbxSerialSat->findText(Texto);
        if (indice >= 0)
            cbxSerialSat->setCurrentIndex(indice);
    });
    // Choosing a serial stands for typing it and pressing Enter in Caixa.
    connect(cbxSerialSat, &QComboBox::activated, this, [this](int Indice) {
        Caixa->setText(cbxSerialSat->itemText(Indice));
        if (validaCaixa())
            Cupom->setFocus();
    });
    connect(Cupom, &QLineEdit::textEdited, this, [this] {
        bo_->RemoveFiltro();
        preencheGrade();
    });
    connect(Cupom, &QLineEdit::returnPressed, this, [this] {
        tratado_ = true;
        validaCupom();
    });
    connect(dbgDocumentos, &QTableWidget::cellDoubleClicked, this, [this] { guardaDialogo([this] { marca(); }); });
    connect(BtOK, &QPushButton::clicked, this, [this] { guardaDialogo([this] { confirma(); }); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFImportaCumpomFiscal::~TFImportaCumpomFiscal() = default;

// Returns an empty string when the dialog is cancelled.
QString TFImportaCumpomFiscal::Executar(const QString& CodOperNota)
{
    TFImportaCumpomFiscal dialogo(CodOperNota);
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return {};
    return dialogo.CupomImportacao();
}

TTipoCupomFiscal TFImportaCumpomFiscal::tipo() const
{
    switch (cbxTipoVenda->currentIndex()) {
    case 1:
        return TTipoCupomFiscal::SAT;
    case 2:
        return TTipoCupomFiscal::NFCe;
    // Covers index 0 as well as -1, when nothing is selected.
    default:
        return TTipoCupomFiscal::ECF;
    }
}

// Loads the receipts for the default period each time the dialog is shown.
void TFImportaCumpomFiscal::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    carregaCupons();
}

// Receives the keys that the focused control did not consume. Enter and the arrows walk through
// the fields, and Escape works in two stages: it first empties the period, and closes the dialog
// when the start date is already blank.
void TFImportaCumpomFiscal::keyPressEvent(QKeyEvent* Evento)
{
    const bool listaAberta = cbxTipoVenda->view()->isVisible() || cbxSerialSat->view()->isVisible();
    switch (Evento->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!tratado_)
            focusNextChild();
        // Reset on each Enter, so the flag covers a single key press and the next one can move the
        // focus again.
        tratado_ = false;
        return;
    case Qt::Key_Escape:
        if (DataInicial->text().trimmed().isEmpty()) {
            reject();
            return;
        }
        DataInicial->clear();
        DataFinal->clear();
        // Calls bo_ directly with null dates, because carregaCupons returns early on a blank
        // period and would leave the old receipts in place.
        bo_->CarregaCupons(tipo(), {}, {});
        preencheGrade();
        areaFiltro();
        // Comes after areaFiltro, which may put the focus on the box or serial field.
        DataInicial->setFocus();
        return;
    case Qt::Key_Down:
        // An open combo list and the grid keep the arrows for their own navigation, and Alt+Down
        // is left to the default handling.
        if (!listaAberta && focusWidget() != dbgDocumentos && Evento->modifiers() != Qt::AltModifier) {
            focusNextChild();
            return;
        }
        break;
    case Qt::Key_Up:
        if (!listaAberta && focusWidget() != dbgDocumentos) {
            focusPreviousChild();
            return;
        }
        break;
    default:
        break;
    }
    QDialog::keyPressEvent(Evento);
}

// Space on the grid marks the current row, like a double click. Returning true consumes the key,
// so the table does not act on it as well.
bool TFImportaCumpomFiscal::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == dbgDocumentos && Evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Space) {
        guardaDialogo([this] { marca(); });
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Reloads for the current type and period, and does nothing while either date is blank. The order
// matters: the serials exist once bo_ is loaded, and areaFiltro counts the combo entries to decide
// on a preselection.
void TFImportaCumpomFiscal::carregaCupons()
{
    if (DataInicial->text().trimmed().isEmpty() || DataFinal->text().trimmed().isEmpty())
        return;
    const QString formato = QStringLiteral("dd/MM/yyyy");
    cbxSerialSat->clear();
    bo_->CarregaCupons(tipo(), QDate::fromString(DataInicial->text().trimmed(), formato),
                       QDate::fromString(DataFinal->text().trimmed(), formato));
    cbxSerialSat->addItems(bo_->Seriais());
    preencheGrade();
    areaFiltro();
}

// Redraws all rows from what bo_ currently lets through its filter. The grid keeps no state of its
// own, so any change to the filter or the marks needs another call to become visible.
void TFImportaCumpomFiscal::preencheGrade()
{
    QStringList titulos{QStringLiteral(" ")};
    switch (tipo()) {
    case TTipoCupomFiscal::ECF:
        titulos << QStringLiteral("Caixa") << QStringLiteral("Cliente") << QStringLiteral("Cupom")
                << QStringLiteral("Data Movimento") << QStringLiteral("Total Venda");
        break;
    case TTipoCupomFiscal::SAT:
        titulos << QStringLiteral("Serial") << QStringLiteral("Cliente") << QStringLiteral("SAT")
                << QStringLiteral("Data Emissão") << QString();
        break;
    case TTipoCupomFiscal::NFCe:
        titulos << QStringLiteral("Serie") << QStringLiteral("Cliente") << QStringLiteral("Número NF")
                << QStringLiteral("Data Emissão") << QString();
        break;
    }
    const QList<TCupomFiscal> linhas = bo_->Visiveis();
    dbgDocumentos->clear();
    dbgDocumentos->setColumnCount(int(titulos.size()));
    dbgDocumentos->setHorizontalHeaderLabels(titulos);
    dbgDocumentos->setRowCount(int(linhas.size()));
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    for (int i = 0; i < linhas.size(); ++i) {
        const TCupomFiscal& c = linhas[i];
        auto* marcador = new QTableWidgetItem;
        marcador->setData(Qt::CheckStateRole, c.Marcador == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        // The receipt's id travels with the row, since a row number changes its meaning as soon as
        // the filter does.
        marcador->setData(Qt::UserRole, c.Id);
        // Without the user-checkable flag a click cannot toggle the box; it mirrors the mark held
        // by bo_.
        marcador->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        dbgDocumentos->setItem(i, 0, marcador);
        // The last column holds the total for ECF, with 1234.5 shown as "1.234,50". For the other
        // types it carries Interno and is hidden below.
        const QString ultima = tipo() == TTipoCupomFiscal::ECF ? local.toString(c.TotalVenda, 'f', 2) : c.Interno;
        const QStringList valores{c.Chave1, c.Cliente, c.Chave2, c.Data.toString(QStringLiteral("dd/MM/yyyy")), ultima};
        for (int col = 0; col < valores.size(); ++col)
            dbgDocumentos->setItem(i, col + 1, new QTableWidgetItem(valores[col]));
    }
    dbgDocumentos->setColumnWidth(0, 23);
    dbgDocumentos->setColumnHidden(5, tipo() != TTipoCupomFiscal::ECF);
}

// Adapts the filter line to the type after a load. Whether it is shown depends on all loaded
// receipts, not on the filtered ones, so a filter without matches does not hide the fields needed
// to change it.
void TFImportaCumpomFiscal::areaFiltro()
{
    Caixa->clear();
    Cupom->clear();
    const bool vazio = bo_->Cupons().isEmpty();
    NaoHaCupons->setVisible(vazio);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Caixa), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Cupom), static_cast<QWidget*>(cbxSerialSat)})
        w->setVisible(!vazio);
    if (vazio)
        return;
    const TTipoCupomFiscal t = tipo();
    // This caption is also passed to bo_ in each check, so changing the text changes what the
    // checks receive.
    Label1->setText(t == TTipoCupomFiscal::ECF ? QStringLiteral("Caixa")
                    : t == TTipoCupomFiscal::SAT ? QStringLiteral("Serial")
                                                 : QStringLiteral("Série"));
    Label2->setText(t == TTipoCupomFiscal::NFCe ? QStringLiteral("Número") : QStringLiteral("Cupom"));
    Caixa->setMaxLength(t == TTipoCupomFiscal::ECF ? 4 : t == TTipoCupomFiscal::SAT ? 10 : 3);
    Cupom->setMaxLength(t == TTipoCupomFiscal::NFCe ? 8 : 6);
    // Must follow the loop above, which made both overlapping controls visible.
    Caixa->setVisible(t != TTipoCupomFiscal::SAT);
    cbxSerialSat->setVisible(t == TTipoCupomFiscal::SAT);
    if (t == TTipoCupomFiscal::SAT) {
        // A single serial is preselected. Setting the index in code raises no activated signal, so
        // the text has to be copied to Caixa separately.
        cbxSerialSat->setCurrentIndex(cbxSerialSat->count() == 1 ? 0 : -1);
        if (cbxSerialSat->count() == 1)
            Caixa->setText(cbxSerialSat->itemText(0));
        cbxSerialSat->setFocus();
    } else {
        Caixa->setFocus();
    }
}

// Fills blanks before checking: the start becomes 01/01/1950 and the end the movement date. The
// chain stops at the first refusal, so the period is compared only when both dates have passed.
// The fields are rewritten even after a refusal, but the receipts are loaded only on success.
void TFImportaCumpomFiscal::saiDataInicial()
{
    QString inicio = DataInicial->text().trimmed();
    QString fim = DataFinal->text().trimmed();
    if (inicio.isEmpty())
        inicio = QStringLiteral("01/01/1950");
    if (fim.isEmpty())
        fim = dataMovimentoCupom();
    const bool valido = FValidaData(inicio, true, QStringLiteral("Data inicial"), false, DataInicial)
                        && FValidaData(fim, true, QStringLiteral("Data final"), false, DataFinal)
                        && FValidaPeriodo(inicio, fim, true, true, QStringLiteral("Data inicial"),
                                          QStringLiteral("Data final"), QStringLiteral("Ini"), DataInicial, DataFinal);
    DataInicial->setText(inicio);
    DataFinal->setText(fim);
    if (valido)
        carregaCupons();
}

// A blank end date takes the movement date and skips the checks. A blank start gets no default
// here, and if it is still blank carregaCupons loads nothing.
void TFImportaCumpomFiscal::saiDataFinal()
{
    QString inicio = DataInicial->text().trimmed();
    QString fim = DataFinal->text().trimmed();
    bool valido = true;
    if (fim.isEmpty()) {
        fim = dataMovimentoCupom();
    } else {
        valido = FValidaData(inicio, true, QStringLiteral("Data inicial"), false, DataInicial)
                 && FValidaData(fim, true, QStringLiteral("Data final"), false, DataFinal)
                 && FValidaPeriodo(inicio, fim, true, true, QStringLiteral("Data inicial"), QStringLiteral("Data final"),
                                   QStringLiteral("Fim"), DataInicial, DataFinal);
    }
    DataInicial->setText(inicio);
    DataFinal->setText(fim);
    if (valido)
        carregaCupons();
}

// The text is handed to bo_ through a local and written back, so the field shows the value the
// check ended with. The grid is redrawn on success and on refusal alike.
bool TFImportaCumpomFiscal::validaCaixa()
{
    QString caixa = Caixa->text();
    const bool ok = bo_->ValidaCaixa(caixa, Label1->text());
    Caixa->setText(caixa);
    preencheGrade();
    return ok;
}

// Decides whether OK is available. After a refusal, focar tells whether the first key is the one
// to correct; otherwise the focus stays on the receipt number.
bool TFImportaCumpomFiscal::validaCupom()
{
    QString cupom = Cupom->text();
    bool focar = false;
    const bool ok = bo_->ValidaCupom(Caixa->text(), cupom, Label1->text(), focar);
    Cupom->setText(cupom);
    preencheGrade();
    BtOK->setEnabled(ok);
    if (ok)
        BtOK->setFocus();
    else if (focar)
        (tipo() == TTipoCupomFiscal::SAT ? static_cast<QWidget*>(cbxSerialSat) : Caixa)->setFocus();
    else
        Cupom->setFocus();
    return ok;
}

// Marks the current row's receipt through bo_ and copies its keys to the fields, as if they had
// been typed. When no keys come back, both fields are emptied and OK is disabled.
void TFImportaCumpomFiscal::marca()
{
    const int linha = dbgDocumentos->currentRow();
    if (linha < 0 || !dbgDocumentos->item(linha, 0))
        return;
    const auto chaves = bo_->Marca(dbgDocumentos->item(linha, 0)->data(Qt::UserRole).toInt());
    Caixa->setText(chaves ? chaves->Caixa : QString());
    Cupom->setText(chaves ? chaves->Cupom : QString());
    if (chaves && tipo() == TTipoCupomFiscal::SAT)
        cbxSerialSat->setCurrentIndex(cbxSerialSat->findText(chaves->Caixa));
    BtOK->setEnabled(chaves.has_value());
    preencheGrade();
    // Redrawing resets the table's current cell; it is put back because confirma and the next mark
    // start from the current row.
    dbgDocumentos->setCurrentCell(linha, 0);
}

void TFImportaCumpomFiscal::confirma()
{
    // Emptied first, so a refused attempt cannot leave the key of an earlier one behind.
    cupomImportacao_.clear();
    QString caixa = Caixa->text();
    QString cupom = Cupom->text();
    const int linha = dbgDocumentos->currentRow();
    // Read before the grid is redrawn, which discards the items and the current row. Without a
    // current row the id passed on is 0.
    const int atual = linha >= 0 && dbgDocumentos->item(linha, 0) ? dbgDocumentos->item(linha, 0)->data(Qt::UserRole).toInt()
                                                                  : 0;
    const auto chave = bo_->Confirma(caixa, cupom, Label1->text(), atual);
    Caixa->setText(caixa);
    Cupom->setText(cupom);
    preencheGrade();
    // After a refusal the dialog stays open with the fields as the check left them.
    if (!chave)
        return;
    cupomImportacao_ = *chave;
    accept();
}
