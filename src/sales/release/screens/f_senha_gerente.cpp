/*
 * Holds two modal password prompts that differ in who checks the entry. TFSenhaGerente gets the
 * expected password from its caller, compares it itself and closes as accepted only on a match,
 * within a limited number of attempts. TFSenhaLib checks nothing: PedeSenha hands the text left in
 * the edit back to the caller, who has to judge it.
 */
#include "sales/release/screens/f_senha_gerente.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/seguranca/hash_senha.h"
#include "sales/release/screens/campo_senha.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {
// Wrong entries that TFSenhaGerente takes before it closes as rejected.
constexpr int kTentativas = 3;
}  // namespace

// ---- TFSenhaGerente

TFSenhaGerente::TFSenhaGerente(const QString& Senha, QWidget* Pai) : TFrmBasico(Pai), senha_(Senha)
{
    setObjectName(u"FSenhaGerente"_s);
    setWindowTitle(u"Senha"_s);
    // FSolicitaSenha creates the dialog on the stack, so it must outlive its own closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(new QLabel(u"Informe a senha para liberação"_s, this));
    Password = campoSenha::criar(this, u"Password"_s);
    geral->addWidget(Password);
    auto* botoes = new QHBoxLayout();
    OKBtn = new QPushButton(u"&OK"_s, this);
    OKBtn->setObjectName(u"OKBtn"_s);
    CancelBtn = new QPushButton(u"&Cancel"_s, this);
    CancelBtn->setObjectName(u"CancelBtn"_s);
    botoes->addWidget(OKBtn);
    botoes->addWidget(CancelBtn);
    geral->addLayout(botoes);
    OKBtn->setDefault(true);
    setTabOrder(Password, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &TFSenhaGerente::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    Password->setFocus();
}

TFSenhaGerente::~TFSenhaGerente() { senha_.fill(u' '); }

void TFSenhaGerente::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    // Registers the routine on the first show only; the focus is set on each one.
    if (!registrado_) {
        registrado_ = true;
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
    Password->setFocus();
}

// Enter goes straight to the check behind the OK button, so a wrong entry confirmed by key uses up
// an attempt too.
bool TFSenhaGerente::TeclaEnter(int& Tecla)
{
    Tecla = 0;
    OKBtnClick();
    return true;
}

void TFSenhaGerente::OKBtnClick()
{
    // A match returns at once and doesn't touch the counter; only a miss raises it.
    if (tentativas_ < kTentativas) {
        if (senha::iguaisTempoConstante(Password->text().toUtf8(), senha_.toUtf8())) {
            Password->clear();
            accept();
            return;
        }
        TMessageUtil::MostrarAlerta(u"Senha Inválida!"_s);
        ++tentativas_;
        Password->clear();
        Password->setFocus();
    }
    // Tested after the miss was counted, so the miss that brings tentativas_ from 2 to 3 shows
    // both messages and closes the dialog in the same click.
    if (tentativas_ >= kTentativas) {
        TMessageUtil::MostrarAlerta(u"Você não tem permissão para realizar esta operação!"_s);
        reject();
    }
}

bool TFSenhaGerente::FSolicitaSenha(const QString& Senha)
{
    TFSenhaGerente dialogo(Senha);
    // accept is called only after a match, so cancelling and running out of attempts both give
    // false.
    return dialogoModal::executar(dialogo) == QDialog::Accepted;
}

// ---- TFSenhaLib

const QString TFSenhaLib::kPreenchimentoCancelado = u"908172635x"_s;

TFSenhaLib::TFSenhaLib(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(u"FSenhaLib"_s);
    setWindowTitle(u"Liberação"_s);
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* geral = new QVBoxLayout(this);
    geral->addWidget(new QLabel(u"Senha:"_s, this));
    EdtSenha = campoSenha::criar(this, u"EdtSenha"_s);
    geral->addWidget(EdtSenha);
    auto* botoes = new QHBoxLayout();
    btOkReceber = new QPushButton(u"&Ok"_s, this);
    btOkReceber->setObjectName(u"btOkReceber"_s);
    btCancReceber = new QPushButton(u"&Cancelar"_s, this);
    btCancReceber->setObjectName(u"btCancReceber"_s);
    for (QPushButton* b : {btOkReceber, btCancReceber}) {
        // Keeps Enter in the edit from pressing a button through QDialog's auto-default handling.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    geral->addLayout(botoes);
    setTabOrder(EdtSenha, btOkReceber);
    setTabOrder(btOkReceber, btCancReceber);
    connect(btOkReceber, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancReceber, &QPushButton::clicked, this, &TFSenhaLib::btCancReceberClick);
}

TFSenhaLib::~TFSenhaLib() = default;

void TFSenhaLib::showEvent(QShowEvent* Evento)
{
    TFrmBasico::showEvent(Evento);
    if (!registrado_) {
        registrado_ = true;
        TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    }
    EdtSenha->clear();
    EdtSenha->setFocus();
}

void TFSenhaLib::btCancReceberClick()
{
    // PedeSenha reads the edit whatever the dialog's result, so the cancel button replaces the
    // typed text with this fixed one. setText emits no textEdited, so the upper-casing in
    // campoSenha doesn't run and the final "x" stays lower case, which typing can't produce.
    EdtSenha->setText(kPreenchimentoCancelado);
    reject();
}

void TFSenhaLib::PedeSenha(QString& Senha)
{
    TFSenhaLib dialogo;
    dialogoModal::executar(dialogo);
    // The dialog's result is not passed on; the caller can tell the cancel button only by
    // comparing the text with kPreenchimentoCancelado.
    Senha = dialogo.EdtSenha->text();
}
