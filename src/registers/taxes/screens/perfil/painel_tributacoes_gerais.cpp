/*
 * Builds the fields for IPI, PIS and COFINS and ties them to the engine that checks them. Signals
 * report a changed IPI code, a choice in its list and clicks on the boxes, while the overridden
 * view methods carry the engine's values and lists back into the widgets. The checks of codes and
 * rates run from the event filter on the application when Enter is pressed, and a failed one keeps
 * the key from going further. The filter finds a field's check by its object name, so names and
 * checks must stay in step.
 */
#include "registers/taxes/screens/perfil/painel_tributacoes_gerais.h"

#include "core/screens/frm_basico.h"
#include "core/screens/num_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A rate: its decimals, and a width for its longest value.
TNumEdit* novaAliquota(QWidget* Dono, const QString& Nome, int Casas)
{
    // The IPI rate is built with 2 decimals, the PIS and COFINS rates with 4.
    auto* e = new TNumEdit(Dono);
    e->setObjectName(Nome);
    e->SetDecimals(Casas);
    e->setFixedWidth(70);
    e->SetValue(0);
    return e;
}

QLineEdit* novoCST(QWidget* Dono, const QString& Nome)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    // The limit also cuts text set by code, so the field holds at most two characters.
    e->setMaxLength(2);
    e->setFixedWidth(36);
    return e;
}

QCheckBox* novaCaixa(QWidget* Dono, const QString& Nome, const QString& Legenda)
{
    auto* c = new QCheckBox(Legenda, Dono);
    c->setObjectName(Nome);
    return c;
}

// The cast is unchecked, so the caller must already know that the event is a key event.
bool ehEnterGeral(const QEvent* Evento)
{
    const auto* t = static_cast<const QKeyEvent*>(Evento);
    return t->key() == Qt::Key_Return || t->key() == Qt::Key_Enter;
}

}  // namespace

// Base classes are built before members, so controles_ does not exist yet when TVisaoPorControles
// receives it; that base may keep the reference but must not use it while being constructed.
// motor_ is declared after controles_ and is therefore built once the registry exists, though the
// widgets come only in the body below.
TPainelTributacoesGerais::TPainelTributacoesGerais(QWidget* Pai)
    : QGroupBox(u" Tributações gerais "_s, Pai), TVisaoPorControles<IVisaoTributacoesGerais>(controles_, *this),
      motor_(this)
{
    setObjectName(u"gbTributacoesGerais"_s);
    auto* layout = new QVBoxLayout(this);

    auto* ipi = new QGroupBox(u" IPI "_s, this);
    auto* linhaIpi = new QHBoxLayout(ipi);
    edtAliqIPI = novaAliquota(ipi, u"edtAliqIPI"_s, 2);
    edtCodCSTIPI = novoCST(ipi, u"edtCodCSTIPI"_s);
    cmbCSTIPI = new QComboBox(ipi);
    cmbCSTIPI->setObjectName(u"cmbCSTIPI"_s);
    cmbCSTIPI->setMinimumWidth(260);
    linhaIpi->addWidget(new QLabel(u"Alíquota"_s, ipi));
    linhaIpi->addWidget(edtAliqIPI);
    linhaIpi->addWidget(new QLabel(u"CST"_s, ipi));
    linhaIpi->addWidget(edtCodCSTIPI);
    linhaIpi->addWidget(cmbCSTIPI, 1);
    layout->addWidget(ipi);

    // One group per direction: a row for PIS and one for COFINS.
    const auto grupo = [&](const QString& Titulo, QCheckBox*& StPis, QLineEdit*& CstPis, TNumEdit*& AliqPis,
                           QCheckBox*& StCofins, QLineEdit*& CstCofins, TNumEdit*& AliqCofins,
                           const QStringList& Nomes) {
        // The pointer parameters are references to the panel's own fields, which this lambda
        // fills. Nomes must hold six names in the order box, CST, rate for PIS and then the same
        // for COFINS, because they are taken by position.
        auto* g = new QGroupBox(Titulo, this);
        auto* grade = new QGridLayout(g);
        StPis = novaCaixa(g, Nomes[0], u"S.T."_s);
        CstPis = novoCST(g, Nomes[1]);
        AliqPis = novaAliquota(g, Nomes[2], 4);
        StCofins = novaCaixa(g, Nomes[3], u"S.T."_s);
        CstCofins = novoCST(g, Nomes[4]);
        AliqCofins = novaAliquota(g, Nomes[5], 4);
        const auto linha = [&](int L, const QString& Rotulo, QCheckBox* St, QLineEdit* Cst, TNumEdit* Aliq) {
            grade->addWidget(new QLabel(Rotulo, g), L, 0);
            grade->addWidget(St, L, 1);
            grade->addWidget(new QLabel(u"CST"_s, g), L, 2);
            grade->addWidget(Cst, L, 3);
            grade->addWidget(new QLabel(u"Alíquota"_s, g), L, 4);
            grade->addWidget(Aliq, L, 5);
        };
        linha(0, u"PIS"_s, StPis, CstPis, AliqPis);
        linha(1, u"Cofins"_s, StCofins, CstCofins, AliqCofins);
        // Column 6 is empty and takes the spare width, so the fields in columns 0 to 5 stay
        // together on the left.
        grade->setColumnStretch(6, 1);
        return g;
    };
    auto* direcoes = new QHBoxLayout;
    direcoes->addWidget(grupo(u" PIS/COFINS não-cumulativo(saída) "_s, chkSTPISSaida, edtCSTPISSaida,
                              edtAliqPisSaida, chkSTCofinsSaida, edtCSTCofinsSaida, edtAliqCofinsSaida,
                              {u"chkSTPISSaida"_s, u"edtCSTPISSaida"_s, u"edtAliqPisSaida"_s, u"chkSTCofinsSaida"_s,
                               u"edtCSTCofinsSaida"_s, u"edtAliqCofinsSaida"_s}));
    auto* entrada = grupo(u" PIS/COFINS não-cumulativo(entrada) "_s, chkSTPISEntrada, edtCSTPISEntrada,
                          edtAliqPISEntrada, chkSTCofinsEntrada, edtCSTCofinsEntrada, edtAliqCofinsEntrada,
                          {u"chkSTPISEntrada"_s, u"edtCSTPISEntrada"_s, u"edtAliqPISEntrada"_s,
                           u"chkSTCofinsEntrada"_s, u"edtCSTCofinsEntrada"_s, u"edtAliqCofinsEntrada"_s});
    direcoes->addWidget(entrada);
    layout->addLayout(direcoes);

    chkBloqAlteracaoNF = novaCaixa(this, u"chkBloqAlteracaoNF"_s,
                                   u"Bloquear alteração dos impostos na Digitação e Emissão de NF"_s);
    layout->addWidget(chkBloqAlteracaoNF);
    auto* linhaDifal = new QHBoxLayout;
    chkAlteraValorTagICMSUFDest = novaCaixa(this, u"chkAlteraValorTagICMSUFDest"_s,
                                            u"Alterar o valor do preenchimento da tag ICMSUFDest"_s);
    btnAjuda = new QPushButton(u"?"_s, this);
    btnAjuda->setObjectName(u"btnAjuda"_s);
    btnAjuda->setToolTip(u"Informação operacional"_s);
    // In a dialog, a push button is an automatic default unless told otherwise, and Enter could
    // then open the help.
    btnAjuda->setAutoDefault(false);
    btnAjuda->setFixedWidth(24);
    linhaDifal->addWidget(chkAlteraValorTagICMSUFDest);
    linhaDifal->addWidget(btnAjuda);
    linhaDifal->addStretch();
    layout->addLayout(linhaDifal);

    // Valor and DefinirValor reach their fields through this registry, so a new rate field has to
    // be added here as well.
    for (QWidget* w : std::initializer_list<QWidget*>{
             edtAliqIPI, edtCodCSTIPI, cmbCSTIPI, chkSTPISSaida, edtCSTPISSaida, edtAliqPisSaida, chkSTCofinsSaida,
             edtCSTCofinsSaida, edtAliqCofinsSaida, chkSTPISEntrada, edtCSTPISEntrada, edtAliqPISEntrada,
             chkSTCofinsEntrada, edtCSTCofinsEntrada, edtAliqCofinsEntrada, chkBloqAlteracaoNF,
             chkAlteraValorTagICMSUFDest, btnAjuda}) {
        controles_.Registrar(w);
    }

    // textChanged also fires when the code is set by the program, so the engine hears of each
    // change of the text, typed or not.
    connect(edtCodCSTIPI, &QLineEdit::textChanged, this, [this] { motor_.edtCodCSTIPIChange(); });
    // activated fires only when the user picks an entry, so a selection made by DefinirChaveCSTIPI
    // does not come back to the engine as a click.
    connect(cmbCSTIPI, &QComboBox::activated, this,
            [this](int Indice) { motor_.cmbCSTIPIClick(cmbCSTIPI->itemData(Indice).toString()); });
    // clicked, unlike toggled, stays silent when a box is set by the program, so showing a stored
    // profile does not run the click handlers.
    connect(chkSTPISSaida, &QCheckBox::clicked, this, [this] { motor_.chkSTPISSaidaClick(); });
    connect(chkSTCofinsSaida, &QCheckBox::clicked, this, [this] { motor_.chkSTCofinsSaidaClick(); });
    connect(chkSTPISEntrada, &QCheckBox::clicked, this, [this] { motor_.chkSTPISEntradaClick(); });
    connect(chkSTCofinsEntrada, &QCheckBox::clicked, this, [this] { motor_.chkSTCofinsEntradaClick(); });
    connect(btnAjuda, &QPushButton::clicked, this, [this] { motor_.btnAjudaClick(); });
    // Installed once the widgets exist, because eventFilter compares its object with cmbCSTIPI.
    qApp->installEventFilter(this);
}

TPainelTributacoesGerais::~TPainelTributacoesGerais()
{
    // Detaches the engine before the panel's parts go away, so that it cannot call into a
    // half-destroyed view.
    motor_.DefinirVisao(nullptr);
}

double TPainelTributacoesGerais::Valor(const QString& Controle) const
{
    // A name that is unknown or belongs to another kind of control reads as 0, which the caller
    // cannot tell from a rate of zero.
    auto* e = qobject_cast<TNumEdit*>(controles_.Controle(Controle));
    return e ? e->Value() : 0;
}

void TPainelTributacoesGerais::DefinirValor(const QString& Controle, double Valor)
{
    // A name that does not lead to a rate field is ignored without notice.
    if (auto* e = qobject_cast<TNumEdit*>(controles_.Controle(Controle)))
        e->SetValue(Valor);
}

void TPainelTributacoesGerais::DefinirListaCSTIPI(const QList<QPair<QString, QString>>& CodigosDescricoes)
{
    // Clearing and refilling move the current entry several times; with signals blocked, no
    // listener sees these passing selections.
    const QSignalBlocker bloqueio(cmbCSTIPI);
    cmbCSTIPI->clear();
    for (const auto& [codigo, descricao] : CodigosDescricoes)
        cmbCSTIPI->addItem(descricao, codigo);
    // Selects the entry for the code already in the field again. A code missing from the new list
    // gives -1, which leaves the combo box without a selection.
    cmbCSTIPI->setCurrentIndex(cmbCSTIPI->findData(edtCodCSTIPI->text().trimmed()));
}

void TPainelTributacoesGerais::DefinirChaveCSTIPI(const QString& Codigo)
{
    const QSignalBlocker bloqueio(cmbCSTIPI);
    // An empty code clears the selection without a search, and an unknown code ends the same way,
    // since findData then returns -1.
    cmbCSTIPI->setCurrentIndex(Codigo.isEmpty() ? -1 : cmbCSTIPI->findData(Codigo));
}

QString TPainelTributacoesGerais::DescricaoCSTIPI() const
{
    // Without a selection the answer is an empty string.
    return cmbCSTIPI->currentIndex() >= 0 ? cmbCSTIPI->currentText() : QString();
}

void TPainelTributacoesGerais::AbrirListaCSTIPI()
{
    // The list opens only while the panel is on screen, not on a hidden tab page.
    if (isVisible())
        cmbCSTIPI->showPopup();
}

void TPainelTributacoesGerais::MostrarAbaTributacoes()
{
    // Climbs through all the parents, so with tabs inside tabs each level brings forward the page
    // that contains this panel.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < abas->count(); ++i)
                if (abas->widget(i) == this || abas->widget(i)->isAncestorOf(this))
                    abas->setCurrentIndex(i);
}

bool TPainelTributacoesGerais::eventFilter(QObject* Objeto, QEvent* Evento)
{
    // The checks of the edits run when they are left with Enter. The panel
    // sees the key before the form does (its filter on the application came
    // after the form's): a failed check keeps the key, and the focus, on the
    // field; a passed one lets the form move on (on its own, the panel moves
    // on itself).
    const QEvent::Type tipo = Evento->type();
    // The engine's entry handler runs only when Enter brought the focus here: the form reports it
    // as the last key, or this panel moved the focus itself and set enterNoCSTIPI_. A mouse click
    // alone does not count. Returning false lets the combo box handle its focus event as usual.
    if (tipo == QEvent::FocusIn && Objeto == cmbCSTIPI) {
        auto* form = qobject_cast<TFrmBasico*>(window());
        if ((form && form->UltimaTeclaEnter()) || enterNoCSTIPI_)
            motor_.cmbCSTIPIEnter();
        return false;
    }
    // The order of the tests matters: once Objeto equals the focus widget it is known to be a
    // widget, and only then is the cast valid.
    if (tipo != QEvent::KeyPress || Objeto != QApplication::focusWidget() ||
        !isAncestorOf(static_cast<QWidget*>(Objeto)))
        return QGroupBox::eventFilter(Objeto, Evento);
    using Checagem = bool (TTributacoesGeraisPerfil::*)();
    // Maps a field's object name to the engine check for leaving it. The boxes, the list and the
    // button have no entry, so Enter on them passes through unchecked.
    static const QHash<QString, Checagem> saidas = {
        {u"edtAliqIPI"_s, &TTributacoesGeraisPerfil::edtAliqIPIExit},
        {u"edtCodCSTIPI"_s, &TTributacoesGeraisPerfil::edtCodCSTIPIExit},
        {u"edtCSTPISSaida"_s, &TTributacoesGeraisPerfil::edtCSTPISSaidaExit},
        {u"edtAliqPisSaida"_s, &TTributacoesGeraisPerfil::edtAliqPisSaidaExit},
        {u"edtCSTCofinsSaida"_s, &TTributacoesGeraisPerfil::edtCSTCofinsSaidaExit},
        {u"edtAliqCofinsSaida"_s, &TTributacoesGeraisPerfil::edtAliqCofinsSaidaExit},
        {u"edtCSTPISEntrada"_s, &TTributacoesGeraisPerfil::edtCSTPISEntradaExit},
        {u"edtAliqPISEntrada"_s, &TTributacoesGeraisPerfil::edtAliqPISEntradaExit},
        {u"edtCSTCofinsEntrada"_s, &TTributacoesGeraisPerfil::edtCSTCofinsEntradaExit},
        {u"edtAliqCofinsEntrada"_s, &TTributacoesGeraisPerfil::edtAliqCofinsEntradaExit},
    };
    const QString nome = Objeto->objectName();
    auto* tecla = static_cast<QKeyEvent*>(Evento);
    // The prefix covers the four PIS and COFINS codes; the IPI code is named differently and has
    // to be listed by itself.
    const bool cst = nome.startsWith(u"edtCST"_s) || nome == u"edtCodCSTIPI"_s;
    // Keys without printable text, such as Backspace, are not tested, so editing keeps working.
    if (cst && !tecla->text().isEmpty() && tecla->text().at(0).isPrint() &&
        !TTributacoesGeraisPerfil::AceitaTeclaCST(tecla->text().at(0)))
        return true;
    if (Objeto == cmbCSTIPI && (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
        // The combo moves first; its new key goes into the code.
        cmbCSTIPI->event(Evento);
        motor_.cmbCSTIPIClick(cmbCSTIPI->currentData().toString());
        return true;
    }
    if (!ehEnterGeral(Evento) || !saidas.contains(nome))
        return false;
    // A false result means the check failed: the key is swallowed, so the form never sees this
    // Enter and does not move on.
    if (!(motor_.*saidas.value(nome))())
        return true;
    // Inside a TFrmBasico window the form does the moving, so the key is passed on.
    if (qobject_cast<TFrmBasico*>(window()))
        return false;
    auto* w = static_cast<QWidget*>(Objeto);
    // The check may have moved the focus itself; the panel then leaves it where it was put.
    if (w->hasFocus()) {
        // setFocus delivers the FocusIn event before it returns, so the flag has to be set around
        // exactly this call. Enter in edtCodCSTIPI thus reaches the cmbCSTIPI branch above with
        // the flag on, and a later focus change finds it off again.
        enterNoCSTIPI_ = true;
        w->nextInFocusChain()->setFocus(Qt::TabFocusReason);
        enterNoCSTIPI_ = false;
    }
    return true;
}
