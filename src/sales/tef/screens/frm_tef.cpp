/*
 * Lays out the modal card-payment dialog and lets a TMotorTef drive it through the private
 * IVisaoTef interface. Clicks, typed codes and Enter go from the widgets to the motor, while the
 * motor reads and changes the screen by passing control names, which are looked up as Qt object
 * names. FExecuta is the path from opening to closing: build the dialog, call Iniciar on the
 * motor, run the modal loop and hand back the caller's card list. Registrar puts that path in a
 * slot, so callers need not know this class.
 */
#include "sales/tef/screens/frm_tef.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The object name is what controle() searches by, so it has to match the name the motor uses. The
// field is disabled because the program fills it in, not the operator.
QLineEdit* resposta(QWidget* Dono, const QString& Nome)
{
    auto* e = new QLineEdit(Dono);
    e->setObjectName(Nome);
    e->setEnabled(false);
    return e;
}

}  // namespace

TFrmTEF::TFrmTEF(TColCartoes& Cartoes, TSQLConnection* Conexao, const QString& Cupom, double Valor, QWidget* Pai)
    : TFrmBasico(Pai)
{
    // FExecuta keeps the dialog on the stack, so closing it must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(u"FrmTEF"_s);
    setWindowTitle(u"Transação TEF"_s);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    auto* geral = new QVBoxLayout(this);

    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(u"Administradora:"_s, this));
    EdtCodAdministradora = new QLineEdit(this);
    EdtCodAdministradora->setObjectName(u"EdtCodAdministradora"_s);
    // Four characters is the same width the lookup below pads a code to.
    EdtCodAdministradora->setMaxLength(4);
    EdtCodAdministradora->setFixedWidth(60);
    topo->addWidget(EdtCodAdministradora);
    CbAdministradora = new QComboBox(this);
    CbAdministradora->setObjectName(u"CbAdministradora"_s);
    CbAdministradora->setMinimumWidth(260);
    topo->addWidget(CbAdministradora, 1);
    geral->addLayout(topo);

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(u"Valor:"_s, this), 0, 0);
    EdtValor = new TNumEdit(this);
    EdtValor->setObjectName(u"EdtValor"_s);
    EdtValor->SetDecimals(2);
    grade->addWidget(EdtValor, 0, 1);
    EdtRede = resposta(this, u"EdtRede"_s);
    EdtDocumento = resposta(this, u"EdtDocumento"_s);
    EdtHora = resposta(this, u"EdtHora"_s);
    EdtData = resposta(this, u"EdtData"_s);
    EdtFinalizacao = resposta(this, u"EdtFinalizacao"_s);
    int linha = 1;
    // These fields take rows 1 to 5, below the amount in row 0. The increment sits in the second
    // call so that a label and its field share a row.
    for (const auto& [rotulo, campo] : {std::pair{u"Rede:"_s, EdtRede}, {u"Documento:"_s, EdtDocumento},
                                        {u"Hora:"_s, EdtHora}, {u"Data:"_s, EdtData},
                                        {u"Finalização:"_s, EdtFinalizacao}}) {
        grade->addWidget(new QLabel(rotulo, this), linha, 0);
        grade->addWidget(campo, linha++, 1);
    }
    geral->addLayout(grade);

    Label8 = new QLabel(u"Estes dados serão preenchidos automaticamente após a emissão do comprovante."_s, this);
    Label8->setObjectName(u"Label8"_s);
    Label8->setStyleSheet(u"color: blue;"_s);
    geral->addWidget(Label8);
    MsgTef = new QLabel(this);
    MsgTef->setObjectName(u"MsgTef"_s);
    QFont negrito = MsgTef->font();
    negrito.setBold(true);
    MsgTef->setFont(negrito);
    geral->addWidget(MsgTef);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btOk = new QPushButton(u"F4 - &Ok"_s, this);
    btOk->setObjectName(u"btOk"_s);
    btCanc = new QPushButton(u"&Cancelar"_s, this);
    btCanc->setObjectName(u"btCanc"_s);
    for (QPushButton* b : {btOk, btCanc}) {
        // An auto-default button in a dialog is pressed by Enter, and here Enter has to move the
        // focus on instead.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    setFixedSize(520, 330);

    setTabOrder(EdtCodAdministradora, CbAdministradora);
    setTabOrder(CbAdministradora, EdtValor);

    // Comes after the widgets, since the motor reaches them by name through this view. The base is
    // private, so only code inside the class can make this conversion.
    motor_ = std::make_unique<TMotorTef>(static_cast<IVisaoTef&>(*this), Conexao, Cartoes, Cupom, Valor);

    connect(btOk, &QPushButton::clicked, this, [this] { protegido([this] { motor_->btOkClick(); }); });
    connect(btCanc, &QPushButton::clicked, this, [this] { motor_->btCancClick(); });
    // The lookup follows the typed code; a pick copies its code and checks it.
    connect(EdtCodAdministradora, &QLineEdit::textEdited, this, [this](const QString& Codigo) {
        // Typing 12 looks up "0012". A code with no match gives -1, which leaves the combo with
        // nothing selected.
        const int i = CbAdministradora->findData(Codigo.trimmed().rightJustified(4, u'0'));
        seguindoCodigo_ = true;
        CbAdministradora->setCurrentIndex(i);
        seguindoCodigo_ = false;
    });
    // The activated signal comes from the operator's pick and not from setCurrentIndex, so the
    // lookup above does not end up here. In the same way the setText below emits no textEdited and
    // does not start the lookup again.
    connect(CbAdministradora, &QComboBox::activated, this, [this](int Indice) {
        if (Indice < 0)
            return;
        EdtCodAdministradora->setText(CbAdministradora->itemData(Indice).toString());
        protegido([this] { motor_->FValidaAdministradora(); });
    });
    // The signal also fires when the field merely loses the focus; the Enter test keeps such a
    // move from starting the check.
    connect(EdtCodAdministradora, &QLineEdit::editingFinished, this, [this] {
        if (UltimaTeclaEnter())
            protegido([this] { motor_->FValidaAdministradora(); });
    });
    connect(EdtValor, &QLineEdit::editingFinished, this, [this] {
        if (UltimaTeclaEnter())
            protegido([this] { motor_->FValidaValor(); });
    });
}

TFrmTEF::~TFrmTEF() = default;

// Runs an action of the motor and turns an exception into an error box, because an exception must
// not leave a slot and enter Qt's event loop.
void TFrmTEF::protegido(const std::function<void()>& Acao)
{
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

// Throws on an unknown name instead of returning null, so callers use the result without a test.
// Renaming a widget's object name therefore breaks each motor call that uses the old name.
QWidget* TFrmTEF::controle(const QString& Nome) const
{
    auto* w = findChild<QWidget*>(Nome);
    if (!w)
        throw std::logic_error("controle desconhecido: " + Nome.toStdString());
    return w;
}

// The combo is handled first because it is neither a line edit nor a label. Any other name must
// belong to one of those two kinds.
QString TFrmTEF::Texto(const QString& Controle) const
{
    if (Controle == u"CbAdministradora"_s)
        return CbAdministradora->currentText();
    if (auto* e = qobject_cast<QLineEdit*>(controle(Controle)))
        return e->text();
    return qobject_cast<QLabel*>(controle(Controle))->text();
}

void TFrmTEF::DefinirTexto(const QString& Controle, const QString& Texto)
{
    if (auto* e = qobject_cast<QLineEdit*>(controle(Controle))) {
        e->setText(Texto);
        // A setText from code emits textChanged but not textEdited, so the signal is sent by hand
        // to make the combo follow the new code.
        if (e == EdtCodAdministradora)
            emit EdtCodAdministradora->textEdited(Texto);
        return;
    }
    if (auto* l = qobject_cast<QLabel*>(controle(Controle)))
        l->setText(Texto);
}

// The name is ignored: the screen has a single amount field.
double TFrmTEF::Valor(const QString&) const
{
    return EdtValor->Value();
}

void TFrmTEF::DefinirValor(const QString&, double Valor)
{
    EdtValor->SetValue(Valor);
}

void TFrmTEF::Habilitar(const QString& Controle, bool Sim)
{
    controle(Controle)->setEnabled(Sim);
}

void TFrmTEF::Mostrar(const QString& Controle, bool Sim)
{
    controle(Controle)->setVisible(Sim);
}

void TFrmTEF::Focar(const QString& Controle)
{
    controle(Controle)->setFocus();
}

void TFrmTEF::PreencherAdministradoras(const TConsultasTef::TLista& Lista)
{
    CbAdministradora->clear();
    // The name is shown and the code travels as item data, which is what the code lookup and the
    // pick handler read.
    for (const auto& [codigo, nome] : Lista)
        CbAdministradora->addItem(nome, codigo);
    // Adding the first item to an empty combo selects it; this puts it back to no choice.
    CbAdministradora->setCurrentIndex(-1);
}

void TFrmTEF::AbrirAdministradoras()
{
    CbAdministradora->setFocus();
    // The motor's Iniciar runs before the dialog is on screen, when there is no visible window for
    // a popup to open from.
    if (isVisible())
        CbAdministradora->showPopup();
}

void TFrmTEF::ProcessarEventos()
{
    // The waits of a transaction pass here: the window keeps painting
    // without spinning the processor.
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
}

void TFrmTEF::Fechar()
{
    done(QDialog::Accepted);
}

// Clicks the button instead of calling the motor, so the key follows the same guarded path. The
// key is consumed even while the button is disabled.
bool TFrmTEF::TeclaF4(int& Tecla)
{
    Tecla = 0;
    if (btOk->isEnabled())
        btOk->click();
    return true;
}

bool TFrmTEF::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (btCanc->isEnabled())
        btCanc->click();
    return true;
}

bool TFrmTEF::TeclaEnter(int& Tecla)
{
    Tecla = 0;
    FocaProximo(true);
    return true;
}

bool TFrmTEF::TeclaAcima(int& Tecla)
{
    // While the combo's list is open the arrow key belongs to it, so it is passed on untouched.
    if (ListaAberta())
        return false;
    Tecla = 0;
    FocaProximo(false);
    return true;
}

void TFrmTEF::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // A show event can come more than once; centring and registering the routine are done for the
    // first one only.
    if (!registrado_) {
        registrado_ = true;
        if (const QScreen* tela = screen())
            move(tela->availableGeometry().center() - rect().center());
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
    EdtCodAdministradora->setFocus();
}

TColCartoes& TFrmTEF::FExecuta(TColCartoes& Cartoes, TSQLConnection* Conexao, const QString& Cupom, double Valor)
{
    TFrmTEF tela(Cartoes, Conexao, Cupom, Valor);
    // Runs outside protegido, so an exception here goes to the caller and the dialog is never
    // shown.
    tela.motor_->Iniciar();
    dialogoModal::executar(tela);
    return Cartoes;
}

void TFrmTEF::Registrar()
{
    Registro<TTelaTef>::registrar([](TColCartoes& Cartoes, TSQLConnection* Conexao, const QString& Cupom,
                                     double Valor) { TFrmTEF::FExecuta(Cartoes, Conexao, Cupom, Valor); });
}
