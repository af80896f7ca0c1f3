/*
 * Lets a user choose a new password in a small modal dialog and stores it for the name in the
 * login screen's user field. Enter in a field validates it and moves on, and the OK button runs
 * both validations again before saving. After a successful save the new password is copied to the
 * login screen and the dialog is accepted. Cancel or Escape leaves both the database and the login
 * fields untouched.
 */
#include "access/login/screens/nova_senha.h"

#include "access/cadastro_usuarios/cadastro_usuarios.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Password fields take at most 8 characters and keep them in upper case.
class EditSenha : public QLineEdit {
public:
    EditSenha(const QString& nome, QWidget* pai) : QLineEdit(pai)
    {
        setObjectName(nome);
        // The same limit as the login screen's password field, so what is set here can be typed
        // there.
        setMaxLength(8);
        setEchoMode(QLineEdit::Password);
        TFuncoesTela::ManterMaiusculas(this);
    }
};

}  // namespace

// The two login fields are borrowed from the login screen, not owned. They may be null: BtOkClick
// tests them before use.
TFNovaSenha::TFNovaSenha(QWidget* TelaSenha, QLineEdit* Usuario, QLineEdit* Senha, TSQLConnection* Conexao)
    : QDialog(TelaSenha), usuarioLogin_(Usuario), senhaLogin_(Senha), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FNovaSenha"));
    setWindowTitle(QStringLiteral("Altera Senha"));

    SenhaNova = new EditSenha(QStringLiteral("SenhaNova"), this);
    ConfirmaSenha = new EditSenha(QStringLiteral("ConfirmaSenha"), this);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setToolTip(QStringLiteral("Confirmar"));
    // QDialog would otherwise make the button a default one that Enter presses from a field,
    // skipping the step from one field to the next.
    BtOk->setAutoDefault(false);
    BitBtn1 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Confirmar"));
    BitBtn1->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(new QLabel(QStringLiteral("Digite a Nova Senha:"), this), SenhaNova);
    campos->addRow(new QLabel(QStringLiteral("Confirme a Senha:"), this), ConfirmaSenha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    setTabOrder(SenhaNova, ConfirmaSenha);
    setTabOrder(ConfirmaSenha, BtOk);
    setTabOrder(BtOk, BitBtn1);

    // The filter sees a key before the control does, which lets Enter and Up move the focus
    // instead of reaching the line edit or button.
    for (QLineEdit* campo : {SenhaNova, ConfirmaSenha})
        campo->installEventFilter(this);
    BtOk->installEventFilter(this);
    BitBtn1->installEventFilter(this);
    connect(BtOk, &QPushButton::clicked, this, &TFNovaSenha::BtOkClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    // Offset from the login screen's corner, so that the dialog does not cover it exactly.
    if (TelaSenha)
        move(TelaSenha->pos() + QPoint(50, 70));
}

TFNovaSenha::~TFNovaSenha() = default;

void TFNovaSenha::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    // Runs on each show, so text typed in an earlier use of the same dialog does not come back.
    FormActivate();
}

void TFNovaSenha::FormActivate()
{
    SenhaNova->clear();
    ConfirmaSenha->clear();
    SenhaNova->setFocus();
}

void TFNovaSenha::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(Evento);
}

bool TFNovaSenha::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() == QEvent::KeyRelease) {
        ultimaTecla_ = 0;
    } else if (Evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        ultimaTecla_ = tecla->key();
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter && (Objeto == SenhaNova || Objeto == ConfirmaSenha)) {
            // Only the field being left is checked. When the check fails, the focus does not move
            // on, but the key is consumed all the same so that it does not travel on to the
            // dialog.
            const bool valido = Objeto == SenhaNova ? ValidaSenhaNova() : ValidaConfirmaSenha();
            if (valido)
                focusNextChild();
            return true;
        }
        // The first field is left out because going back from it would wrap round to the last
        // control.
        if (tecla->key() == Qt::Key_Up && Objeto != SenhaNova) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

bool TFNovaSenha::ValidaSenhaNova()
{
    // An empty text from the rule means the password is accepted; otherwise the text is the
    // message to show.
    const QString aviso = cadastroUsuarios::FValidaSenhaNova(SenhaNova->text());
    if (aviso.isEmpty())
        return true;
    TMessageUtil::MostrarAlerta(aviso, SenhaNova);
    return false;
}

bool TFNovaSenha::ValidaConfirmaSenha()
{
    // Set by the rule when the confirmation has to be typed again from scratch; otherwise the
    // typed text stays for correction.
    bool limpa = false;
    const QString aviso = cadastroUsuarios::FValidaConfirmaSenha(SenhaNova->text(), ConfirmaSenha->text(), limpa);
    if (aviso.isEmpty())
        return true;
    if (limpa)
        ConfirmaSenha->clear();
    TMessageUtil::MostrarAlerta(aviso, ConfirmaSenha);
    return false;
}

void TFNovaSenha::BtOkClick()
{
    // The mouse can reach OK without Enter having checked either field. The first failure stops
    // the chain, so the user gets one message at a time.
    if (!ValidaSenhaNova() || !ValidaConfirmaSenha())
        return;

    const QString usuario = usuarioLogin_ ? usuarioLogin_->text() : QString();
    try {
        cadastroUsuarios::PGravaNovaSenha(conexao_, usuario, SenhaNova->text());
    } catch (const std::exception& e) {
        // The dialog stays open with both fields filled, so the user can try again, and the login
        // screen still holds the old password.
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao gravar a nova senha :\r") + MensagemDe(e));
        return;
    }

    // Done only after the save succeeded, or the login screen would hold a password the database
    // does not know.
    if (senhaLogin_)
        senhaLogin_->setText(SenhaNova->text());
    if (usuarioLogin_)
        usuarioLogin_->setFocus();
    accept();
}
