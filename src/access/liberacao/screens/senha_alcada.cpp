/*
 * Lets a second user authorise an operation and leaves the outcome in Liberado and
 * UsuarioLiberacao. The OK button and the fingerprint path both validate through ValidaModo, which
 * picks the right mode or the release mode by whether Permissao is blank, and both end in
 * PConfirma. The two modes share confereUsuarioESenha, which settles identity before authority and
 * leaves the dialog open on a refusal. The mode fields must be set before Mostrar, which returns
 * only once the dialog has closed.
 */
#include "access/liberacao/screens/senha_alcada.h"

#include "access/usuarios/cadusua.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Kept in upper case because Permissao is converted to upper case before the comparison.
const QString kDireitoCancelaForaPrazo = QStringLiteral("CANCELAFATURAMENTOAPOSPRAZO");

// The program that runs without the manager test in the default mode.
bool programaDispensaGerente()
{
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Only the first nine characters count, in any case, so a file named "vuzevadov2.exe" matches
    // too.
    return nome.left(9).toUpper() == QLatin1String("VUZEVADOV");
}

}  // namespace

TFSenhaAlcada::TFSenhaAlcada(QWidget* Pai)
    : TFrmSenhaLiberacaoBase(Pai, QStringLiteral("FSenhaAlcada"), QStringLiteral("Senha Alçada"), true)
{
    OcultaStatusAoReativar = true;
    LimpaOperacaoAoFechar = true;
}

TFSenhaAlcada::~TFSenhaAlcada() = default;

void TFSenhaAlcada::SolicitaPermissao(const QString& Direito)
{
    Permissao = Direito;
    if (!Direito.isEmpty())
        setWindowTitle(QStringLiteral("Senha de autorização"));
    Mostrar();
}

void TFSenhaAlcada::Mostrar()
{
    dialogoModal::executar(*this);
}

void TFSenhaAlcada::showEvent(QShowEvent* Evento)
{
    TFrmSenhaLiberacaoBase::showEvent(Evento);
    // Started on each showing and not once in the constructor, since done unhooks the reader and
    // drops the candidates.
    PAtivaLeitor();
}

bool TFSenhaAlcada::confereUsuarioESenha(bool ModoDireito)
{
    const std::unique_ptr<TCadusua> usuario = BuscaUsuarioInformado(EdUsuario);
    if (!usuario)
        return false;
    if (!ModoDireito && usuario->GetAtivo() != QLatin1String("S")) {
        EdUsuario->clear();
        EdSenha->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Usuário informado não está ativo."), EdUsuario);
        return false;
    }
    if (!ConfereSenha(*usuario, EdSenha))
        return false;
    if (ModoDireito) {
        // Spaces and case in Permissao do not matter here, and the user's flag counts as granted
        // only when it is exactly 1.
        if (Permissao.trimmed().toUpper() == kDireitoCancelaForaPrazo && usuario->GetCancelaFaturamentoAposPrazo() != 1) {
            EdUsuario->clear();
            EdSenha->clear();
            TMessageUtil::MostrarInformacao(
                QStringLiteral("Usuário não autorizado a realizar cancelamento fora do prazo!"), EdUsuario);
            return false;
        }
        return true;
    }
    const bool gerente = usuario->GetGerente() == QLatin1String("S");
    // The modes are tried in order and the first that applies decides alone: with TipoLiberacao
    // "V" and DevolucaoDiferenca both set, only the exchange permission or the manager flag
    // counts.
    if (TipoLiberacao == QLatin1String("V")) {
        if (usuario->GetLiberatroca() == QLatin1String("S") || gerente)
            return true;
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O usuário não é um gerente nem possui acesso de liberação de trocas!"), EdUsuario);
        return false;
    }
    if (DevolucaoDiferenca) {
        if (usuario->GetLiberanfdevolucaocomdiferenca() != 0 || gerente)
            return true;
        TMessageUtil::MostrarInformacao(
            QStringLiteral("O usuário não é um gerente nem possui acesso a liberação de notas fiscais de "
                           "devolução com diferença no financeiro."),
            EdUsuario);
        return false;
    }
    // DispensaGerente and the program's name waive only the manager flag; the user must already
    // have passed the active and password checks above.
    if (gerente || DispensaGerente || programaDispensaGerente())
        return true;
    TMessageUtil::MostrarInformacao(QStringLiteral("O usuário não é um gerente!"), EdUsuario);
    return false;
}

bool TFSenhaAlcada::FValidaAlcada()
{
    return confereUsuarioESenha(false);
}

bool TFSenhaAlcada::FValidaPermissao()
{
    return confereUsuarioESenha(true);
}

void TFSenhaAlcada::PConfirma()
{
    // The outcome is stored before accept, because the caller reads it as soon as the modal show
    // returns.
    Liberado = true;
    UsuarioLiberacao = EdUsuario->text();
    accept();
}

bool TFSenhaAlcada::ValidaModo()
{
    // A Permissao made only of spaces counts as none and falls to the release mode.
    return Permissao.trimmed().isEmpty() ? FValidaAlcada() : FValidaPermissao();
}

void TFSenhaAlcada::BtOkClick()
{
    if (ValidaModo())
        PConfirma();
}

