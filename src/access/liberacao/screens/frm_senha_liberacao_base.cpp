/*
 * Builds the user and password dialog from which the release screens derive, and drives its
 * optional fingerprint panel. Typed input goes from BtOk to the derived BtOkClick. A reading goes
 * from the reader's OnMensagem callback to PIdentificaDigital, which fills the user box, runs the
 * derived ValidaModo and, on success, PConfirmaLiberacao. The reader belongs to the session and
 * not to the dialog, so iniciaLeitor hooks the dialog to it and desligaLeitor must unhook it
 * before the dialog goes away.
 */
#include "access/liberacao/screens/frm_senha_liberacao_base.h"

#include "access/usuarios/cadusua.h"
#include "access/biometria/leitor_biometrico.h"
#include "access/login/login_bo.h"
#include "access/usuarios/usuario_bo.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/funcoes_tela.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/gerais/textos_paracad.h"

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
    // Push buttons in a QDialog are auto-default, so Enter in a text box would press one of them
    // instead of moving on.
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

    // Without a reader the panel pointers stay null. PAtivaLeitor, PReativaLeitor and TeclaF2
    // therefore test PanelBiometria before they touch the other panel widgets.
    if (ComLeitor) {
        PanelBiometria = new QWidget(this);
        PanelBiometria->setObjectName(QStringLiteral("PanelBiometria"));
        lbMensagemSenhaBiometrica = new QLabel(PanelBiometria);
        lbMensagemSenhaBiometrica->setObjectName(QStringLiteral("lbMensagemSenhaBiometrica"));
        lbMensagemSenhaBiometrica->setStyleSheet(QStringLiteral("color: red"));
        LbAguardaLeitor = new QLabel(QStringLiteral("Aguarde..."), PanelBiometria);
        LbAguardaLeitor->setObjectName(QStringLiteral("LbAguardaLeitor"));
        LbAguardaLeitor->hide();
        BtReativarLeitor = botaoSenhaLiberacao(QStringLiteral("BtReativarLeitor"),
                                               QStringLiteral("F2 - Reativar Leitor"), PanelBiometria);
        auto* painel = new QHBoxLayout(PanelBiometria);
        painel->addWidget(lbMensagemSenhaBiometrica, 1);
        painel->addWidget(LbAguardaLeitor);
        painel->addWidget(BtReativarLeitor);
        layout->addWidget(PanelBiometria);
        // Stays hidden until iniciaLeitor has the reader working.
        PanelBiometria->hide();
        connect(BtReativarLeitor, &QPushButton::clicked, this, &TFrmSenhaLiberacaoBase::PReativaLeitor);
        // A failed read leaves ModeloLeitor empty, at which PAtivaLeitor stops, so the dialog
        // still opens for a typed password.
        try {
            if (std::unique_ptr<TParacad> paracad = TParametrosBO::getInstancia()->BuscaParacad())
                ModeloLeitor = paracad->GetModeloleitordigital().trimmed();
        } catch (const std::exception&) {
            TMessageUtil::MostrarAlerta(QString::fromUtf16(textosParacad::FalhaAbrir));
        }
    }

    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFrmSenhaLiberacaoBase::~TFrmSenhaLiberacaoBase()
{
    // Covers a dialog destroyed without passing through done. The callback captures this and would
    // otherwise dangle in the session's reader; after done, leitorLigado_ is false and the call
    // has nothing left to unhook.
    desligaLeitor();
}

void TFrmSenhaLiberacaoBase::LimpaCampos()
{
    EdUsuario->clear();
    EdSenha->clear();
    EdUsuario->setFocus();
}

// A filled dialog takes two presses to close: the first empties both boxes, the second finds them
// empty and rejects.
bool TFrmSenhaLiberacaoBase::TeclaEsc(int& Tecla)
{
    Tecla = 0;
    if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty()) {
        EdUsuario->clear();
        EdSenha->clear();
        return true;
    }
    reject();
    return true;
}

bool TFrmSenhaLiberacaoBase::TeclaF2(int& Tecla)
{
    if (PanelBiometria && PanelBiometria->isVisible())
        PReativaLeitor();
    // The key is zeroed and reported as handled even when there is no visible panel to reactivate.
    Tecla = 0;
    return true;
}

void TFrmSenhaLiberacaoBase::done(int Resultado)
{
    // Both accept and reject end in done, so unhooking here covers a release and a cancellation
    // alike, before the base closes the dialog.
    desligaLeitor();
    TFrmBasico::done(Resultado);
}

void TFrmSenhaLiberacaoBase::desligaLeitor()
{
    // No reader event may reach a closed dialog.
    if (leitorLigado_) {
        // The reader is fetched again instead of being kept as a pointer, so one that no longer
        // exists is simply skipped.
        if (TSenhaBiometrica* leitor = leitorBiometrico::Atual()) {
            if (LimpaOperacaoAoFechar) {
                leitor->LimpaOperacao();
                leitor->OnCaptura = nullptr;
            }
            leitor->OnMensagem = nullptr;
        }
        leitorLigado_ = false;
    }
    // Dropped even if no reader was hooked, so the next showing loads the candidates afresh with
    // the manager filter then in force.
    candidatos_.reset();
}

void TFrmSenhaLiberacaoBase::PAtivaLeitor()
{
    if (!PanelBiometria)
        return;
    // Hidden before any test, so that each early return, and a start that fails, leaves only the
    // typed path on view. Only the end of iniciaLeitor shows it again.
    PanelBiometria->hide();
    if (ModeloLeitor.isEmpty())
        return;
    // The session's reader is made by the login screen; without it there is
    // no fingerprint path here.
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor)
        return;
    try {
        iniciaLeitor(*leitor);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Problemas ao iniciar leitor biométrico.\rMotivo: ")
                                    + MensagemDe(e));
    }
}

// Activates the reader if needed, hooks the callback, loads the candidates and only then requests
// a reading. That order matters because PIdentificaDigital ignores a message that arrives while
// there are no candidates. Exceptions pass to PAtivaLeitor, which reports them.
void TFrmSenhaLiberacaoBase::iniciaLeitor(TSenhaBiometrica& Leitor)
{
    if (!Leitor.Disponivel()) {
        lbMensagemSenhaBiometrica->setText(QStringLiteral("Efetuando ativação do leitor biométrico..."));
        if (!Leitor.Ativar()) {
            lbMensagemSenhaBiometrica->setText(
                QStringLiteral("Não foi possível ativar o leitor(Tecle F2 para tentar novamente.)"));
            return;
        }
    }
    lbMensagemSenhaBiometrica->setText(QStringLiteral("Leitor biométrico ativado."));
    Leitor.OnCaptura = nullptr;
    Leitor.OnMensagem = [this](TSenhaBiometrica*, const QString& Mensagem) { PIdentificaDigital(Mensagem); };
    // Set before the candidates are loaded: if that load throws, the callback is already installed
    // and desligaLeitor must still remove it.
    leitorLigado_ = true;
    // Loaded once per showing, so a reactivation reuses the list. The filter is a virtual call
    // that depends on what the caller set on the derived dialog, hence the load here and not in
    // the constructor.
    if (!candidatos_)
        candidatos_ = leitorBiometrico::UsuariosComDigitais(TConexao::getInstancia()->GetConexao(), {},
                                                            SomenteGerentesNaBiometria());
    Leitor.DefineOperacao(TSenhaBiometrica::OperacaoLeitura);
    PanelBiometria->show();
}

void TFrmSenhaLiberacaoBase::PIdentificaDigital(const QString& Mensagem)
{
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor || !candidatos_)
        return;
    const std::unique_ptr<TUsuarioBiometrico> identificado = leitor->IdentificaUsuario(*candidatos_);
    // An unknown finger is told and leaves the dialog open, with the boxes as they were and the
    // callback still hooked.
    if (!identificado) {
        lbMensagemSenhaBiometrica->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Permissão não concedida."));
        return;
    }
    // The derived validation and PConfirma take the user from this box, so the identified name has
    // to be placed there first.
    EdUsuario->setText(identificado->Usuario);
    EdSenha->clear();
    // Raised only around the validation. If it stayed set, a user typed afterwards would pass
    // ConfereSenha with any password.
    IdentificadoPelaDigital = true;
    const bool valido = ValidaModo();
    IdentificadoPelaDigital = false;
    if (valido) {
        lbMensagemSenhaBiometrica->setText(Mensagem);
        PConfirmaLiberacao();
    } else {
        lbMensagemSenhaBiometrica->setText(QStringLiteral("Não foi possível validar usuário."));
    }
}

void TFrmSenhaLiberacaoBase::PReativaLeitor()
{
    if (!PanelBiometria)
        return;
    if (OcultaStatusAoReativar)
        lbMensagemSenhaBiometrica->hide();
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    // Paints the waiting label at once; a normal update would wait for the event loop, which the
    // synchronous Reativar call below holds up.
    repaint();
    TSenhaBiometrica* leitor = leitorBiometrico::Atual();
    if (!leitor) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "Não foi encontrado leitor biométrico para ativar.\rVerifique se o leitor esta instalado corretamente "
            "e reinicie o sistema."));
    } else {
        // Remains false when Reativar throws, so the error message is followed by the notice that
        // nothing was reactivated.
        bool reativado = false;
        try {
            reativado = leitor->Reativar();
        } catch (const std::exception& e) {
            TMessageUtil::MostrarErro(MensagemDe(e));
        }
        if (reativado) {
            // Runs the whole start again, because the callback and the reading operation are set
            // there.
            PAtivaLeitor();
            TMessageUtil::MostrarInformacao(QStringLiteral("Reativação feita com sucesso."));
        } else {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Reativação não realizada.\rVerifique se o leitor esta instalado corretamente."));
        }
    }
    // Reached on each outcome above, so the button is enabled again and the status text returns
    // even where OcultaStatusAoReativar hid it.
    EdUsuario->setFocus();
    LbAguardaLeitor->hide();
    lbMensagemSenhaBiometrica->show();
    BtReativarLeitor->setEnabled(true);
}

std::unique_ptr<TCadusua> TFrmSenhaLiberacaoBase::BuscaUsuarioInformado(QWidget* Foco)
{
    std::unique_ptr<TCadusua> usuario;
    try {
        usuario = TUsuarioBO::getInstancia()->BuscaUsuario(EdUsuario->text());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(MensagemDe(e));
        // A failed read keeps the typed name for another try, while an unknown user below clears
        // it. Callers see null in both cases and need no message of their own.
        return nullptr;
    }
    if (!usuario) {
        EdUsuario->clear();
        TMessageUtil::MostrarInformacao(QStringLiteral("Usuário não cadastrado!"), Foco);
    }
    return usuario;
}

bool TFrmSenhaLiberacaoBase::ConfereSenha(const TCadusua& Usuario, QWidget* Foco)
{
    // The finger is tested first, so the password box, which PIdentificaDigital has just emptied,
    // is not compared at all.
    if (IdentificadoPelaDigital || TLoginBO::SenhaConfere(Usuario, EdSenha->text()))
        return true;
    EdSenha->clear();
    TMessageUtil::MostrarInformacao(QStringLiteral("Senha inválida!"), Foco);
    return false;
}
