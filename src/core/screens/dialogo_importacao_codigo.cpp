/*
 * Builds and runs a small modal dialog with a code box, a name box and two buttons, passing their
 * events to handlers supplied from outside. The constructor puts the dialog in the caller's Aberto
 * slot and connects the signals; Ligar supplies the handlers afterwards, and until then the events
 * do nothing. ExecutarUnico shows the dialog in the slot, creating one if needed, and frees it
 * afterwards. The slot is emptied on close and again on destruction, so it does not keep pointing
 * at a freed dialog.
 */
#include "core/screens/dialogo_importacao_codigo.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/rotinas_tela.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TDialogoImportacaoCodigo::TDialogoImportacaoCodigo(const TAparencia& Aparencia, TDialogoImportacaoCodigo*& Aberto,
                                                   QWidget* Pai)
    : TFrmBasico(Pai), aberto_(&Aberto)
{
    // The address of the slot is kept in aberto_ and written through later, so the caller's
    // variable must outlive the dialog.
    Aberto = this;
    setObjectName(Aparencia.Objeto);
    setWindowTitle(Aparencia.Titulo);
    setModal(true);
    // A fixed single border with the system menu only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    montarTela(Aparencia);
}

TDialogoImportacaoCodigo::~TDialogoImportacaoCodigo()
{
    // The engine has gone with the dialog of the register: no focus change
    // of the children being freed may reach its handlers.
    disconnect(qApp, nullptr, this, nullptr);
    // With the handlers emptied, a late signal that still reaches protegido finds nothing to call.
    acoes_ = {};
    soltar();
}

void TDialogoImportacaoCodigo::soltar()
{
    // Another dialog may have taken the slot since this one closed, and its entry must stay.
    if (*aberto_ == this)
        *aberto_ = nullptr;
}

void TDialogoImportacaoCodigo::Ligar(TAcoes Acoes)
{
    acoes_ = std::move(Acoes);
}

void TDialogoImportacaoCodigo::ExecutarUnico(TDialogoImportacaoCodigo*& Aberto, QWidget* Dono,
                                             const std::function<void()>& Criar)
{
    // Criar must construct a dialog on this same slot: the constructor fills Aberto, which is used
    // right below.
    if (!Aberto)
        Criar();
    // Becomes null if the dialog is destroyed while it is being shown, which the test after the
    // modal call relies on.
    const QPointer<TDialogoImportacaoCodigo> dialogo(Aberto);
    // Leaves the deleteLater below as the one that frees the dialog, instead of a close doing it
    // first.
    dialogo->setAttribute(Qt::WA_DeleteOnClose, false);
    PPosicionaSobrePrincipal(dialogo, Dono);
    dialogoModal::executar(*dialogo);
    if (dialogo) {
        // closeEvent normally empties the slot, but a dialog that was merely hidden gets no close
        // event.
        if (Aberto == dialogo)
            Aberto = nullptr;
        dialogo->deleteLater();
    }
}

void TDialogoImportacaoCodigo::montarTela(const TAparencia& Aparencia)
{
    setFixedSize(333, 97);
    auto* grade = new QGridLayout;
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(6);
    auto* rotuloCodigo = new QLabel(u"Código :"_s, this);
    auto* codigo = new QLineEdit(this);
    codigo->setObjectName(Aparencia.Codigo);
    codigo->setMaxLength(8);
    codigo->setFixedWidth(80);
    rotuloCodigo->setBuddy(codigo);
    auto* rotuloNome = new QLabel(Aparencia.RotuloNome, this);
    auto* nome = new QLineEdit(this);
    nome->setObjectName(Aparencia.Nome);
    nome->setEnabled(false);
    grade->addWidget(rotuloCodigo, 0, 0);
    grade->addWidget(codigo, 0, 1, Qt::AlignLeft);
    grade->addWidget(rotuloNome, 1, 0);
    grade->addWidget(nome, 1, 1);
    controles_.Registrar(codigo);
    controles_.Registrar(nome);
    codigo_ = codigo;

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    QPushButton* ok = FNovoBotao(this, "BtOk", u"O&k"_s);
    QPushButton* cancelar = FNovoBotao(this, "BtCancelar", u"&Cancelar"_s);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    controles_.Registrar(ok);
    controles_.Registrar(cancelar);

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(8, 6, 8, 6);
    geral->setSpacing(4);
    geral->addLayout(grade);
    geral->addLayout(botoes);

    setTabOrder(codigo, ok);
    setTabOrder(ok, cancelar);

    // The name box shows upper case.
    connect(nome, &QLineEdit::textChanged, nome, [nome](const QString& Texto) {
        // setText fires this signal again; the second time the text is already upper case, so it
        // stops there: "Ana" becomes "ANA" in one extra pass.
        if (Texto != Texto.toUpper())
            nome->setText(Texto.toUpper());
    });
    // textChanged also fires when the code is set by the program, not just when it is typed. The
    // handler is looked up at each event, so Ligar may come after this connection.
    connect(codigo, &QLineEdit::textChanged, this, [this] { protegido(acoes_.CodigoMudou); });
    connect(ok, &QPushButton::clicked, this, [this] { protegido(acoes_.OkClicado); });
    connect(cancelar, &QPushButton::clicked, this, [this] { protegido(acoes_.CancelarClicado); });
    connect(qApp, &QApplication::focusChanged, this, &TDialogoImportacaoCodigo::focoMudou);
}

void TDialogoImportacaoCodigo::protegido(const std::function<void()>& Acao)
{
    if (!Acao)
        return;
    // Nothing derived from std::exception goes back into Qt's signal delivery; it ends here as a
    // message.
    try {
        Acao();
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
    }
}

void TDialogoImportacaoCodigo::focoMudou(QWidget* Antes, QWidget* Depois)
{
    // The signal covers the whole application, so changes that do not start at the code box are
    // dropped. Depois may be null, as when the window loses activation, and that still counts as
    // leaving.
    if (!acoes_.CodigoSaiu || saindo_ || Antes == Depois || Antes != codigo_)
        return;
    // The handler can move the focus itself, for instance back to the code box before an error
    // message takes it away again; the flag keeps that from running the handler a second time
    // inside the first.
    saindo_ = true;
    protegido(acoes_.CodigoSaiu);
    saindo_ = false;
}

bool TDialogoImportacaoCodigo::FormKeyDown(QKeyEvent* Evento)
{
    // The handler sees the key first but cannot consume it: the answer comes from the base form
    // alone.
    if (acoes_.TeclaPressionada)
        acoes_.TeclaPressionada(CodigoTecla(Evento));
    return TFrmBasico::FormKeyDown(Evento);
}

void TDialogoImportacaoCodigo::closeEvent(QCloseEvent* Evento)
{
    soltar();
    TFrmBasico::closeEvent(Evento);
}
