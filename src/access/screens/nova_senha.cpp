#include "access/screens/nova_senha.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "core/seguranca/hash_senha.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const QString kNovaEmBranco = QStringLiteral("Nova Senha não pode ficar em Branco !!!");
const QString kConfirmacaoEmBranco = QStringLiteral("Senha de Confirmação não pode ficar em Branco !!!");
const QString kDiferente = QStringLiteral("Senha de Confirmação diferente da Nova Senha !!!");

// Password fields take at most 8 characters and keep them in upper case.
class EditSenha : public QLineEdit {
public:
    EditSenha(const QString& nome, QWidget* pai) : QLineEdit(pai)
    {
        setObjectName(nome);
        setMaxLength(8);
        setEchoMode(QLineEdit::Password);
        TFuncoesTela::ManterMaiusculas(this);
    }
};

}  // namespace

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

    CadUsua = new TSQLQuery(nullptr, this);
    CadUsua->SQL() << QStringLiteral("SELECT USUARIO") << QStringLiteral(" FROM CADUSUA ")
                   << QStringLiteral("WHERE (USUARIO = :PUSUARIO)");
    UpdateUsuario = new TSQLQuery(nullptr, this);
    UpdateUsuario->SQL() << QStringLiteral("update CADUSUA set") << QStringLiteral("Senha = :PSenha")
                         << QStringLiteral("where USUARIO = :PUsuario");
    PAtribuiConexao(this, conexao_);

    for (QLineEdit* campo : {SenhaNova, ConfirmaSenha})
        campo->installEventFilter(this);
    BtOk->installEventFilter(this);
    BitBtn1->installEventFilter(this);
    connect(BtOk, &QPushButton::clicked, this, &TFNovaSenha::BtOkClick);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

    if (TelaSenha)
        move(TelaSenha->pos() + QPoint(50, 70));
}

TFNovaSenha::~TFNovaSenha() = default;

void TFNovaSenha::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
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
            const bool valido = Objeto == SenhaNova ? ValidaSenhaNova() : ValidaConfirmaSenha();
            if (valido)
                focusNextChild();
            return true;
        }
        if (tecla->key() == Qt::Key_Up && Objeto != SenhaNova) {
            focusPreviousChild();
            return true;
        }
    }
    return QDialog::eventFilter(Objeto, Evento);
}

bool TFNovaSenha::ValidaSenhaNova()
{
    if (SenhaNova->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(kNovaEmBranco, SenhaNova);
        return false;
    }
    return true;
}

bool TFNovaSenha::ValidaConfirmaSenha()
{
    if (ConfirmaSenha->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(kConfirmacaoEmBranco, ConfirmaSenha);
        return false;
    }
    if (ConfirmaSenha->text() != SenhaNova->text()) {
        ConfirmaSenha->clear();
        TMessageUtil::MostrarAlerta(kDiferente, ConfirmaSenha);
        return false;
    }
    return true;
}

void TFNovaSenha::BtOkClick()
{
    if (!ValidaSenhaNova() || !ValidaConfirmaSenha())
        return;

    const QString usuario = usuarioLogin_ ? usuarioLogin_->text() : QString();
    const QString nova = SenhaNova->text().toUpper();
    try {
        CadUsua->Close();
        CadUsua->ParamByName(QStringLiteral("PUSUARIO")).SetAsString(usuario);
        CadUsua->Open();
        const bool existe = !CadUsua->IsEmpty();
        CadUsua->Close();
        if (existe) {
            PIniciaTransacao(conexao_, 1);
            UpdateUsuario->ParamByName(QStringLiteral("PSenha")).SetAsString(senha::gerarHashSenha(nova));
            UpdateUsuario->ParamByName(QStringLiteral("PUsuario")).SetAsString(usuario);
            UpdateUsuario->ExecSQL();
            PConfirmaTransacao(conexao_, 1);
        }
    } catch (const std::exception& e) {
        try {
            PCancelaTransacao(conexao_, 1);
        } catch (const std::exception&) {
            // The rollback's own failure adds nothing to the message below.
        }
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro ao gravar a nova senha :\r") + MensagemDe(e));
        return;
    }

    if (senhaLogin_)
        senhaLogin_->setText(SenhaNova->text());
    if (usuarioLogin_)
        usuarioLogin_->setFocus();
    accept();
}
