/*
 * Edits the special regimes of a branch in a form above a grid. The regimes are held by regimes_,
 * and the grid is a drawn copy of Regimes() in the same order, so a row number is also a position
 * in that list and preencheGrade must follow a change to it. A confirmed form passes the field
 * checks, then the dates, then regimes_, which accepts or refuses it. IndiceRegimeEmAlteracao ties
 * these steps together: 0 while nothing is being altered, otherwise the Index of the regime in the
 * form. PLimpaRegimeEspecial returns form, buttons and state to the start.
 */
#include "access/filiais/screens/cad_fili_regime_especial.h"

#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/rotinas_tela.h"
#include "core/validacoes/validacoes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Writing and parsing share this format, so a date put into a field by textoDataRegime can be read
// back on confirmation.
const QString kFormatoDataRegime = QStringLiteral("dd/MM/yyyy");
const QString kMascaraDataRegime = QStringLiteral("99/99/9999;_");

QString textoDataRegime(const QDate& Data)
{
    return Data.toString(kFormatoDataRegime);
}

// An untouched mask still yields its separators, so a plain isEmpty would miss it. "//" becomes
// empty and counts as blank; "01//" leaves "01" and does not.
bool dataRegimeEmBranco(const QString& Texto)
{
    QString t = Texto;
    t.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return t.trimmed().isEmpty();
}

QLineEdit* campoRegime(QWidget* Pai, const char* Nome, int Tamanho, bool Maiusculas)
{
    auto* e = new QLineEdit(Pai);
    e->setObjectName(QLatin1String(Nome));
    e->setMaxLength(Tamanho);
    if (Maiusculas)
        TFuncoesTela::ManterMaiusculas(e);
    return e;
}

}  // namespace

// Ends with PLimpaRegimeEspecial, which touches the fields, the buttons and the grid and so can
// run only once all of them exist.
TRegimeEspecialFilialTab::TRegimeEspecialFilialTab(QWidget* Pai) : QWidget(Pai)
{
    setObjectName(QStringLiteral("RegimeEspecialFilial"));
    gbRegimeEspecial = new QGroupBox(QStringLiteral("Regime Especial"), this);
    gbRegimeEspecial->setObjectName(QStringLiteral("gbRegimeEspecial"));
    QWidget* g = gbRegimeEspecial;
    edtNumRegimeEspecial = campoRegime(g, "edtNumRegimeEspecial", 15, true);
    edtNumRegimeEspecial->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtNumRegimeEspecial));
    edtDescricaoRegEspecial = campoRegime(g, "edtDescricaoRegEspecial", 50, true);
    mskdataIni = campoRegime(g, "mskdataIni", 10, false);
    mskdataIni->setInputMask(kMascaraDataRegime);
    mskDataFim = campoRegime(g, "mskDataFim", 10, false);
    mskDataFim->setInputMask(kMascaraDataRegime);
    cmbTipoRegime = new QComboBox(g);
    cmbTipoRegime->setObjectName(QStringLiteral("cmbTipoRegime"));
    // The position in the combo is the type code: editor() sends currentIndex as Tipo, and
    // PExibeRegimeEspecial selects by CodTipo. Reordering the items would change what a choice
    // means.
    cmbTipoRegime->addItems({TextoTipo(0), TextoTipo(1)});
    cmbTipoRegime->setCurrentIndex(-1);
    auto* gbEmbasamento = new QGroupBox(QStringLiteral(" Embasamento Fiscal "), g);
    edtEmbasamentoFiscal = campoRegime(gbEmbasamento, "edtEmbasamentoFiscal", 50, false);
    btnInfoBaseFiscal = FNovoBotao(gbEmbasamento, "btnInfoBaseFiscal", QStringLiteral("?"));
    btnAlteracao = FNovoBotao(g, "btnAlteracao", QStringLiteral("Alteração"));
    btnExclusao = FNovoBotao(g, "btnExclusao", QStringLiteral("Exclusão"));
    btnConfirma = FNovoBotao(g, "btnConfirma", QStringLiteral("Confirmar"));
    btnCancelar = FNovoBotao(g, "btnCancelar", QStringLiteral("Cancelar"));

    auto* fe = new QHBoxLayout(gbEmbasamento);
    fe->addWidget(new QLabel(QStringLiteral("Descrição"), gbEmbasamento));
    fe->addWidget(edtEmbasamentoFiscal, 1);
    fe->addWidget(btnInfoBaseFiscal);
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Nº"), edtNumRegimeEspecial);
    f->addRow(QStringLiteral("Descrição"), edtDescricaoRegEspecial);
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(mskdataIni);
    periodo->addWidget(new QLabel(QStringLiteral("a"), g));
    periodo->addWidget(mskDataFim);
    f->addRow(QStringLiteral("Período de Vigência"), periodo);
    f->addRow(QStringLiteral("Tipo"), cmbTipoRegime);
    f->addRow(gbEmbasamento);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnAlteracao, btnExclusao, btnConfirma, btnCancelar})
        botoes->addWidget(b);
    f->addRow(botoes);

    dbgridRegimeEspecial = new QTableWidget(0, 6, this);
    dbgridRegimeEspecial->setObjectName(QStringLiteral("dbgridRegimeEspecial"));
    dbgridRegimeEspecial->setHorizontalHeaderLabels({QStringLiteral("Número"), QStringLiteral("Descrição"),
                                                     QStringLiteral("Tipo"), QStringLiteral("Período Inicial"),
                                                     QStringLiteral("Período Final"),
                                                     QStringLiteral("Embasamento Fiscal")});
    dbgridRegimeEspecial->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgridRegimeEspecial->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgridRegimeEspecial->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgridRegimeEspecial->verticalHeader()->hide();
    dbgridRegimeEspecial->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(edtNumRegimeEspecial), static_cast<QWidget*>(edtDescricaoRegEspecial),
                       static_cast<QWidget*>(mskdataIni), static_cast<QWidget*>(mskDataFim),
                       static_cast<QWidget*>(cmbTipoRegime), static_cast<QWidget*>(edtEmbasamentoFiscal)})
        w->installEventFilter(this);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(gbRegimeEspecial);
    raiz->addWidget(dbgridRegimeEspecial, 1);

    // A click only enables the two buttons; a double click shows the row in the form, locked for
    // reading.
    connect(dbgridRegimeEspecial, &QTableWidget::cellClicked, this, [this] {
        btnAlteracao->setEnabled(true);
        btnExclusao->setEnabled(true);
    });
    connect(dbgridRegimeEspecial, &QTableWidget::cellDoubleClicked, this, [this] { PExibeRegimeEspecial(); });
    connect(btnAlteracao, &QPushButton::clicked, this, [this] { btnAlteracaoClick(); });
    connect(btnConfirma, &QPushButton::clicked, this, [this] { btnConfirmaClick(); });
    connect(btnExclusao, &QPushButton::clicked, this, [this] { btnExclusaoClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnInfoBaseFiscal, &QPushButton::clicked, this, [this] { btnInfoBaseFiscalClick(); });
    PLimpaRegimeEspecial();
}

QString TRegimeEspecialFilialTab::TextoTipo(int CodTipo)
{
    return TRegimesEspeciaisFilial::TextoTipo(CodTipo);
}

// -1 stands for no usable row: nothing current, or a position beyond Regimes(). Callers test for
// it before indexing the list.
int TRegimeEspecialFilialTab::linhaAtual() const
{
    const int linha = dbgridRegimeEspecial->currentRow();
    return linha >= 0 && linha < Regimes().size() ? linha : -1;
}

void TRegimeEspecialFilialTab::preencheGrade()
{
    // Read before setRowCount(0), which loses the current row.
    const int atual = dbgridRegimeEspecial->currentRow();
    dbgridRegimeEspecial->setRowCount(0);
    for (const TRegimeEspecialFilial& r : Regimes()) {
        const int linha = dbgridRegimeEspecial->rowCount();
        dbgridRegimeEspecial->insertRow(linha);
        const QStringList textos = {r.Numero,
                                    r.Descricao,
                                    TextoTipo(r.CodTipo),
                                    textoDataRegime(r.DataIni),
                                    textoDataRegime(r.DataFim),
                                    r.EmbasamentoFiscal};
        for (int c = 0; c < textos.size(); ++c)
            dbgridRegimeEspecial->setItem(linha, c, new QTableWidgetItem(textos.at(c)));
    }
    // The old position is kept within the new list: with row 2 current and one of three regimes
    // removed, qBound(0, 2, 1) selects row 1; with none current, -1 becomes row 0.
    if (!Regimes().isEmpty())
        dbgridRegimeEspecial->setCurrentCell(qBound(0, atual, int(Regimes().size()) - 1), 0);
}

// A blank branch code leaves the list and the grid as they were and only resets the buttons.
// Alteration and exclusion then wait for a click on a row.
void TRegimeEspecialFilialTab::PCarregaRegimesEspeciais(const QString& CodEmpresa,
                                                        const QList<TRegimeEspecialFilial>& Regimes)
{
    if (!CodEmpresa.trimmed().isEmpty()) {
        regimes_.PCarregaRegimesEspeciais(CodEmpresa, Regimes);
        preencheGrade();
    }
    btnAlteracao->setEnabled(false);
    btnExclusao->setEnabled(false);
    btnCancelar->setEnabled(true);
    btnConfirma->setEnabled(true);
}

void TRegimeEspecialFilialTab::PLimpaLista()
{
    // The list is emptied first, because preencheGrade draws whatever Regimes() holds at that
    // moment.
    regimes_.PLimpaLista();
    preencheGrade();
    PLimpaRegimeEspecial();
}

void TRegimeEspecialFilialTab::defineEditorHabilitado(bool Habilitado)
{
    for (QWidget* w : {static_cast<QWidget*>(edtNumRegimeEspecial), static_cast<QWidget*>(cmbTipoRegime),
                       static_cast<QWidget*>(edtDescricaoRegEspecial), static_cast<QWidget*>(mskdataIni),
                       static_cast<QWidget*>(mskDataFim), static_cast<QWidget*>(edtEmbasamentoFiscal)})
        w->setEnabled(Habilitado);
}

// The common way back to a blank entry after confirming, excluding or cancelling. With the index
// at 0, PExibeRegimeEspecial returns to read-only display and the next confirmation passes 0. The
// fields and the grid are enabled again because an alteration locks the number and the grid.
void TRegimeEspecialFilialTab::PLimpaRegimeEspecial()
{
    edtNumRegimeEspecial->clear();
    edtDescricaoRegEspecial->clear();
    edtEmbasamentoFiscal->clear();
    cmbTipoRegime->setCurrentIndex(-1);
    mskdataIni->clear();
    mskDataFim->clear();
    IndiceRegimeEmAlteracao = 0;
    btnAlteracao->setEnabled(false);
    btnExclusao->setEnabled(false);
    btnCancelar->setEnabled(true);
    btnConfirma->setEnabled(true);
    defineEditorHabilitado(true);
    dbgridRegimeEspecial->setEnabled(true);
    regimes_.PLimpaRegimeEspecial();
}

// The grid stays enabled in both cases, so the regimes can still be browsed while the form is
// locked. Turning the form on also blanks it; turning it off leaves its contents in view.
void TRegimeEspecialFilialTab::PHabilita(bool Habilita)
{
    gbRegimeEspecial->setEnabled(Habilita);
    dbgridRegimeEspecial->setEnabled(true);
    if (Habilita)
        PLimpaRegimeEspecial();
}

// Serves reading and altering alike. The fields are locked first; only with an alteration in
// progress are they opened again, all but the number, and the row is marked in regimes_.
void TRegimeEspecialFilialTab::PExibeRegimeEspecial()
{
    const int linha = linhaAtual();
    if (linha < 0)
        return;
    const TRegimeEspecialFilial& r = Regimes().at(linha);
    edtNumRegimeEspecial->setText(r.Numero);
    cmbTipoRegime->setCurrentIndex(r.CodTipo != 0 ? 1 : 0);
    edtDescricaoRegEspecial->setText(r.Descricao);
    edtEmbasamentoFiscal->setText(r.EmbasamentoFiscal);
    mskdataIni->setText(textoDataRegime(r.DataIni));
    mskDataFim->setText(textoDataRegime(r.DataFim));
    defineEditorHabilitado(false);
    if (IndiceRegimeEmAlteracao != 0) {
        regimes_.MarcaEmAlteracao(linha);
        // The number stays as it is: the alteration is of the rest.
        defineEditorHabilitado(true);
        edtNumRegimeEspecial->setEnabled(false);
    }
}

// The index must be set before PExibeRegimeEspecial, which reads it to decide whether to open the
// fields. The grid is locked so that the user cannot move to another row during the alteration;
// PLimpaRegimeEspecial unlocks it.
void TRegimeEspecialFilialTab::btnAlteracaoClick()
{
    btnAlteracao->setEnabled(false);
    btnExclusao->setEnabled(false);
    edtNumRegimeEspecial->setEnabled(false);
    dbgridRegimeEspecial->setEnabled(false);
    const int linha = linhaAtual();
    // Keeps the regime's own Index, not its row. Since 0 means no alteration, a regime must have
    // another Index to be opened for editing.
    if (linha >= 0)
        IndiceRegimeEmAlteracao = Regimes().at(linha).Index;
    PExibeRegimeEspecial();
}

// The dates are left out here; PConfirmaRegimeEspecial fills them after checking. Tipo is -1 while
// no type is chosen.
TRegimesEspeciaisFilial::TEditor TRegimeEspecialFilialTab::editor() const
{
    TRegimesEspeciaisFilial::TEditor e;
    e.Numero = edtNumRegimeEspecial->text();
    e.Descricao = edtDescricaoRegEspecial->text();
    e.Tipo = cmbTipoRegime->currentText().isEmpty() ? -1 : cmbTipoRegime->currentIndex();
    e.EmbasamentoFiscal = edtEmbasamentoFiscal->text();
    return e;
}

// The check is told its field by object name and gets the whole editor with it; an empty message
// means it passed.
bool TRegimeEspecialFilialTab::validaCampo(QWidget* Campo)
{
    const QString msg = TRegimesEspeciaisFilial::FValidaCampo(Campo->objectName(), editor());
    if (msg.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(msg, Campo);
    return false;
}

// Takes the form into the list. When a date or regimes_ refuses, it returns false with the form
// still filled for correction; only on success is the grid redrawn and the form blanked.
bool TRegimeEspecialFilialTab::PConfirmaRegimeEspecial()
{
    // Dates: a blank one is open-ended, any other must be a date.
    TRegimesEspeciaisFilial::TEditor e = editor();
    auto data = [](QLineEdit* Campo, const QString& Rotulo, const QString& Padrao, QDate& Destino) {
        QString texto = Campo->text();
        if (dataRegimeEmBranco(texto)) {
            // A blank start becomes 01/01/1950 and a blank end 01/01/2999, written into the field
            // itself, so the parse below reads them like typed dates.
            Campo->setText(Padrao);
        } else {
            const bool ok = FValidaData(texto, true, Rotulo, false, Campo);
            Campo->setText(texto);
            if (!ok)
                return false;
        }
        Destino = QDate::fromString(Campo->text(), kFormatoDataRegime);
        return Destino.isValid();
    };
    // The end date is looked at only once the start has passed, so one problem is dealt with at a
    // time.
    if (!data(mskdataIni, QStringLiteral("Data Inicial"), QStringLiteral("01/01/1950"), e.DataIni) ||
        !data(mskDataFim, QStringLiteral("Data Final"), QStringLiteral("01/01/2999"), e.DataFim))
        return false;
    const TChecagemFilial r = regimes_.PConfirmaRegimeEspecial(e, IndiceRegimeEmAlteracao);
    // Messages are shown before the outcome is tested, so a confirmation that passes can carry
    // them too.
    for (const TMensagemFilial& m : r.Mensagens)
        TMessageUtil::MostrarInformacao(m.Texto);
    if (!r.Passou)
        return false;
    preencheGrade();
    PLimpaRegimeEspecial();
    return true;
}

void TRegimeEspecialFilialTab::btnConfirmaClick()
{
    if (!validaCampo(edtNumRegimeEspecial) || !validaCampo(edtDescricaoRegEspecial) || !validaCampo(cmbTipoRegime))
        return;
    PConfirmaRegimeEspecial();
    // After a refused alteration the number is still locked, and the focus stays where it is.
    if (edtNumRegimeEspecial->isEnabled())
        edtNumRegimeEspecial->setFocus();
}

void TRegimeEspecialFilialTab::btnExclusaoClick()
{
    const int linha = linhaAtual();
    if (linha < 0)
        return;
    // Asked before anything is removed, because the question is drawn from the row still in the
    // list.
    if (!TMessageUtil::PerguntarPadraoNao(regimes_.PerguntaExclusao(linha), QStringLiteral("Confirmação?")))
        return;
    regimes_.Exclui(linha);
    preencheGrade();
    PLimpaRegimeEspecial();
    edtNumRegimeEspecial->setFocus();
}

void TRegimeEspecialFilialTab::btnCancelarClick()
{
    PLimpaRegimeEspecial();
    // The clearing enables the number, yet isEnabled is still false while PHabilita keeps the
    // group around it locked.
    if (edtNumRegimeEspecial->isEnabled())
        edtNumRegimeEspecial->setFocus();
}

void TRegimeEspecialFilialTab::btnInfoBaseFiscalClick()
{
    TMessageUtil::MostrarInformacao(QStringLiteral(
        "Para os registros vinculados com tipo \"1 - Estorno de Crédito\" a informação definida no campo de \r"
        "descrição do \"Embasamento Fiscal\" será inserida no registro 0460 do SPED Fiscal e nos \"Dados "
        "adicionais\"\r"
        "das notas fiscais cuja a operação esteja configurada para \"Estorno de crédito ICMS\" (Aba NF-e do "
        "cadastro \r"
        "do tipo de operação).\r\r"
        "Exemplo de embasamento fiscal:\r"
        "- Art. 6 da Resolução nº 5029/2017"));
}

bool TRegimeEspecialFilialTab::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QWidget::eventFilter(Objeto, Evento);
    auto* k = static_cast<QKeyEvent*>(Evento);
    if (Objeto == dbgridRegimeEspecial) {
        // Ctrl+Delete is swallowed first; the next test ignores modifiers and would take it as a
        // plain Delete.
        if (k->key() == Qt::Key_Delete && (k->modifiers() & Qt::ControlModifier))
            return true;
        if (k->key() == Qt::Key_Delete) {
            // click() does nothing on a disabled button, so Delete excludes only after a click on
            // a row has enabled it.
            btnExclusao->click();
            return true;
        }
        if (k->key() == Qt::Key_Tab)
            return false;
        // Keys that produce text show the current row; the arrows produce none and only move
        // through the grid.
        if (!k->text().isEmpty())
            PExibeRegimeEspecial();
        return false;
    }
    if (Objeto == cmbTipoRegime && k->key() == Qt::Key_Delete) {
        cmbTipoRegime->setCurrentIndex(-1);
        return true;
    }
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return QWidget::eventFilter(Objeto, Evento);
    // Starts as true because TrataSaida leaves it alone for a blank date. Enter is consumed even
    // when the check fails, and then the focus does not move on.
    bool passou = true;
    if (!TrataSaida(static_cast<QWidget*>(Objeto), passou))
        return QWidget::eventFilter(Objeto, Evento);
    if (passou)
        focusNextChild();
    return true;
}

// The return value says whether the field is handled here, Passou whether it may be left; they are
// separate because a failed check still counts as handled.
bool TRegimeEspecialFilialTab::TrataSaida(QWidget* Campo, bool& Passou)
{
    if (Campo == mskdataIni || Campo == mskDataFim) {
        auto* data = static_cast<QLineEdit*>(Campo);
        QString texto = data->text();
        // A blank date passes without a check; its default is filled in only on confirmation.
        if (!dataRegimeEmBranco(texto)) {
            Passou = FValidaData(texto, true,
                                 Campo == mskdataIni ? QStringLiteral("Data Inicial") : QStringLiteral("Data Final"),
                                 true, Campo);
            data->setText(texto);
        }
        return true;
    }
    if (Campo == edtEmbasamentoFiscal) {
        // The basis shares the description's check.
        Passou = validaCampo(edtDescricaoRegEspecial);
        return true;
    }
    if (Campo == edtNumRegimeEspecial || Campo == edtDescricaoRegEspecial || Campo == cmbTipoRegime) {
        Passou = validaCampo(Campo);
        return true;
    }
    return false;
}
