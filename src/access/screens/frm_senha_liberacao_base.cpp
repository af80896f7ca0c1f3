#include "access/screens/frm_senha_liberacao_base.h"

#include "core/interface/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "params/paracad.h"
#include "params/parametros_bo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* botaoSenhaLiberacao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TFrmSenhaLiberacaoBase::TFrmSenhaLiberacaoBase(QWidget* Pai, const QString& Nome, const QString& Titulo,
                                               bool ComLeitor)
    : TFrmBasico(Pai)
{
    // The caller reads the outcome after the modal show, so the dialog
    // outlives its closing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(Nome);
    setWindowTitle(Titulo);

    EdUsuario = new QLineEdit(this);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdUsuario->setMaxLength(10);
    TFuncoesTela::ManterMaiusculas(EdUsuario);
    EdSenha = new QLineEdit(this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setMaxLength(8);
    EdSenha->setEchoMode(QLineEdit::Password);
    TFuncoesTela::ManterMaiusculas(EdSenha);
    BtOk = botaoSenhaLiberacao(QStringLiteral("BtOk"), QStringLiteral("&Ok"), this);
    BtCancelar = botaoSenhaLiberacao(QStringLiteral("BtCancelar"), QStringLiteral("&Cancelar"), this);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Usuário:"), EdUsuario);
    campos->addRow(QStringLiteral("Senha:"), EdSenha);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);
    setTabOrder(EdUsuario, EdSenha);
    setTabOrder(EdSenha, BtOk);
    setTabOrder(BtOk, BtCancelar);

    if (ComLeitor) {
        PanelBiometria = new QWidget(this);
        PanelBiometria->setObjectName(QStringLiteral("PanelBiometria"));
        lbMensagemSenhaBiometrica = new QLabel(PanelBiometria);
        lbMensagemSenhaBiometrica->setObjectName(QStringLiteral("lbMensagemSenhaBiometrica"));
        lbMensagemSenhaBiometrica->setStyleSheet(QStringLiteral("color: red"));
        LbAguardaLeitor = new QLabel(QStringLiteral("Aguarde..."), PanelBiometria);
        LbAguardaLeitor->setObjectName(QStringLiteral("LbAguardaLeitor"));
        LbAguardaLeitor->hide();
        BtReativarLeitor =
            botaoSenhaLiberacao(QStringLiteral("BtReativarLeitor"), QStringLiteral("F2 - Reativar Leitor"), PanelBiometria);
        auto* painel = new QHBoxLayout(PanelBiometria);
        painel->addWidget(lbMensagemSenhaBiometrica, 1);
        painel->addWidget(LbAguardaLeitor);
        painel->addWidget(BtReativarLeitor);
        layout->addWidget(PanelBiometria);
        PanelBiometria->hide();
        try {
            if (std::unique_ptr<TParacad> paracad = TParametrosBO::getInstancia()->BuscaParacad())
                ModeloLeitor = paracad->GetModeloleitordigital().trimmed();
        } catch (const std::exception&) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Problemas ao abrir tabela ParaCad. Atualize a base de dados para solucionar o problema."));
        }
    }

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    if (BtReativarLeitor)
        connect(BtReativarLeitor, &QPushButton::clicked, this, [this] { PReativaLeitor(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmSenhaLiberacaoBase::~TFrmSenhaLiberacaoBase() = default;

void TFrmSenhaLiberacaoBase::LimpaCampos()
{
    EdUsuario->clear();
    EdSenha->clear();
    EdUsuario->setFocus();
}

bool TFrmSenhaLiberacaoBase::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty()) {
        EdUsuario->clear();
        EdSenha->clear();
        return true;
    }
    EscSemTexto();
    return true;
}

void TFrmSenhaLiberacaoBase::EscSemTexto()
{
    reject();
}

bool TFrmSenhaLiberacaoBase::TeclaF2(int& Tecla)
{
    if (PanelBiometria && PanelBiometria->isVisible())
        PReativaLeitor();
    Tecla = 0;
    return true;
}

void TFrmSenhaLiberacaoBase::ReativaLeitor(bool OcultaStatus)
{
    if (OcultaStatus)
        lbMensagemSenhaBiometrica->hide();
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    repaint();
    TMessageUtil::MostrarAlerta(QStringLiteral(
        "Não foi encontrado leitor biométrico para ativar.\rVerifique se o leitor esta instalado corretamente "
        "e reinicie o sistema."));
    EdUsuario->setFocus();
    LbAguardaLeitor->hide();
    lbMensagemSenhaBiometrica->show();
    BtReativarLeitor->setEnabled(true);
}
