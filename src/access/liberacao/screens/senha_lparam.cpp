#include "access/liberacao/screens/senha_lparam.h"

#include "access/liberacao/liberacao_parametro_log.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/gerais/textos_paracad.h"

#include <QLineEdit>

namespace {

class LiberacaoParametroDialogo : public ILiberacaoParametro {
public:
    bool SolicitaLiberacao(const QString& Descricao, bool Registrar) override
    {
        TFSenhaLParam dialogo;
        return dialogo.FLiberaParametro(Descricao, Registrar);
    }
};

class LiberacaoAdministradorDialogo : public ILiberacaoAdministrador {
public:
    bool SolicitaLiberacao(const QString& Descricao, bool Registrar) override
    {
        TFSenhaLParam dialogo;
        return dialogo.FLiberaAdministrador(Descricao, Registrar);
    }
};

}  // namespace

TFSenhaLParam::TFSenhaLParam(QWidget* Pai)
    : TFrmSenhaLiberacaoBase(Pai, QStringLiteral("FSenhaLParam"), QStringLiteral("Senha de Alçada"), false)
{
    EdUsuario->setFocus();
}

TFSenhaLParam::~TFSenhaLParam() = default;

ILiberacaoParametro* TFSenhaLParam::Liberacao()
{
    static LiberacaoParametroDialogo liberacao;
    return &liberacao;
}

ILiberacaoAdministrador* TFSenhaLParam::LiberacaoAdministrador()
{
    static LiberacaoAdministradorDialogo liberacao;
    return &liberacao;
}

bool TFSenhaLParam::FSolicitaSenhaParametros()
{
    try {
        std::unique_ptr<TParacad> paracad = TParametrosBO::getInstancia()->BuscaParacad();
        return paracad && paracad->GetSolicitasenhaalcadaparametros() == QLatin1String("S");
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(
            QStringLiteral("Ocorreu um erro ao buscar o parametro \"solicitasenhaalcadaparametros,\"\r") + MensagemDe(e)
            + QStringLiteral("\r") + QString::fromUtf16(textosParacad::VerifiqueTabela)
            + QStringLiteral("\r") + QStringLiteral("Caso contrario, entre em contato com o suporte Técnico!"));
        return false;
    }
}

bool TFSenhaLParam::mostraERegistra(const QString& Descricao, bool Registrar)
{
    const bool liberado = dialogoModal::executar(*this) == QDialog::Accepted;
    if (liberado && Registrar)
        PRegistraLiberacao(Descricao);
    return liberado;
}

bool TFSenhaLParam::FLiberaParametro(const QString& Descricao, bool Registrar)
{
    if (Registrar && !FSolicitaSenhaParametros())
        return true;
    return mostraERegistra(Descricao, Registrar);
}

bool TFSenhaLParam::FLiberaAdministrador(const QString& Descricao, bool Registrar)
{
    EdUsuario->setText(QStringLiteral("ADMIN"));
    EdUsuario->setEnabled(false);
    return mostraERegistra(Descricao, Registrar);
}

bool TFSenhaLParam::FValidaGerente()
{
    using liberacaoParametro::TRecusaGerente;
    TRecusaGerente recusa;
    try {
        recusa = liberacaoParametro::FValidaGerente(ConexaoPrincipal(), EdUsuario->text(), EdSenha->text());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao abrir a Tabela \"cadusua\",\r") + MensagemDe(e));
        return false;
    }
    switch (recusa) {
    case TRecusaGerente::NaoCadastrado:
        EdUsuario->clear();
        EdSenha->clear();
        TMessageUtil::MostrarInformacao(QStringLiteral("Usuário não cadastrado!"), EdUsuario);
        return false;
    case TRecusaGerente::SenhaInvalida:
        EdSenha->clear();
        TMessageUtil::MostrarInformacao(QStringLiteral("Senha inválida!"), EdSenha);
        return false;
    case TRecusaGerente::Inativo:
        EdUsuario->clear();
        EdSenha->clear();
        TMessageUtil::MostrarAlerta(QStringLiteral("Usuário informado não está ativo."), EdUsuario);
        return false;
    case TRecusaGerente::NaoGerente:
        TMessageUtil::MostrarInformacao(QStringLiteral("Usuário não é gerente!"), EdUsuario);
        return false;
    case TRecusaGerente::Nenhuma:
        break;
    }
    return true;
}

void TFSenhaLParam::BtOkClick()
{
    if (FValidaGerente())
        accept();
}

void TFSenhaLParam::PRegistraLiberacao(const QString& Descricao)
{
    try {
        liberacaoParametro::PRegistraLiberacao(ConexaoPrincipal(), Descricao, EdUsuario->text());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(QStringLiteral("Ocorreu um erro ao Gravar MovLog \r") + MensagemDe(e));
    }
}
