/*
 * Runs the short release dialog and offers it to the rest of the program through
 * ILiberacaoGerente. Solicita creates the dialog, shows it modally and copies out its outcome.
 * Each showing clears the previous outcome before the reader starts. Typed and fingerprint entry
 * share FValidaUsuario and PConfirma, and BtOkClick also closes the dialog when a typed entry is
 * refused.
 */
#include "access/liberacao/screens/senha_liberacao.h"

#include "access/usuarios/cadusua.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class LiberacaoGerenteDialogo : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget* Dono) override
    {
        TFSenhaLiberacao dialogo(Dono);
        dialogo.SomenteGerente = SomenteGerente;
        dialogoModal::executar(dialogo);
        // The dialog is local and dies here, so the outcome is returned by value, with an empty
        // user unless the release was given.
        return {dialogo.Liberado, dialogo.Liberado ? dialogo.UsuarioLiberacao : QString()};
    }
};

}  // namespace

TFSenhaLiberacao::TFSenhaLiberacao(QWidget* Pai)
    : TFrmSenhaLiberacaoBase(Pai, QStringLiteral("FSenhaLiberacao"), QStringLiteral("Senha Alçada"), true)
{
}

TFSenhaLiberacao::~TFSenhaLiberacao() = default;

ILiberacaoGerente* TFSenhaLiberacao::Liberacao()
{
    // One stateless object serves all requests and lives until the program ends; callers must not
    // delete the pointer.
    static LiberacaoGerenteDialogo liberacao;
    return &liberacao;
}

void TFSenhaLiberacao::showEvent(QShowEvent* Evento)
{
    TFrmSenhaLiberacaoBase::showEvent(Evento);
    // Cleared before the reader can deliver anything, so that cancelling a second showing cannot
    // report the release of the first.
    Liberado = false;
    UsuarioLiberacao.clear();
    LimpaCampos();
    PAtivaLeitor();
}

bool TFSenhaLiberacao::FValidaUsuario()
{
    const std::unique_ptr<TCadusua> usuario = BuscaUsuarioInformado(nullptr);
    if (!usuario)
        return false;
    if (usuario->GetAtivo() != QLatin1String("S")) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Usuário inativo!"));
        return false;
    }
    if (!ConfereSenha(*usuario, nullptr))
        return false;
    // Tested last, so a non-manager with a wrong password is told about the password and not about
    // his rank.
    if (SomenteGerente && usuario->GetGerente() != QLatin1String("S")) {
        TMessageUtil::MostrarInformacao(QStringLiteral("O usuário não é um gerente!"));
        return false;
    }
    return true;
}

void TFSenhaLiberacao::PConfirma()
{
    UsuarioLiberacao = EdUsuario->text().trimmed();
    Liberado = true;
    accept();
}

void TFSenhaLiberacao::BtOkClick()
{
    if (FValidaUsuario())
        PConfirma();
    else
        reject();
}

