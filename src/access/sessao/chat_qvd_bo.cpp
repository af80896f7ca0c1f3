/*
 * Builds the support chat address from the billing parameters and the current session. MontaLink
 * picks a template, then fills in the user name and the client code, so the session needs a logged
 * user first.
 */
#include "access/sessao/chat_qvd_bo.h"

#include "access/sessao/sessao.h"
#include "core/funcoes/funcoes.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <memory>

namespace {
std::unique_ptr<TChatQVDBO>& instanciaChat()
{
    static std::unique_ptr<TChatQVDBO> i;
    return i;
}
}  // namespace

TChatQVDBO* TChatQVDBO::getInstancia()
{
    // Created again on the first call after destruirInstancia. The constructor is private, which
    // rules out std::make_unique here.
    if (!instanciaChat())
        instanciaChat().reset(new TChatQVDBO);
    return instanciaChat().get();
}

void TChatQVDBO::destruirInstancia()
{
    instanciaChat().reset();
}

void TChatQVDBO::MontaLink(QString& Endereco)
{
    const auto paraFat = TParametrosBO::getInstancia()->RetornaParafat();
    // Missing parameters select 0, so cases 1 and 2 can use paraFat unchecked and the default
    // gives an empty address.
    switch (paraFat ? paraFat->GetMudarChat() : 0) {
    case 1:
        Endereco = paraFat->GetLinkChatQVD1();
        break;
    case 2:
        Endereco = paraFat->GetLinkChatQVD2();
        break;
    default:
        Endereco = paraFat ? paraFat->GetLinkChatQVD() : QString();
        break;
    }

    TSessao* sessao = TSessao::getInstancia();
    // If this raises, Endereco already holds the template with its placeholders unfilled.
    const TCadusua* usuario = sessao->RetornaUsuario();
    QString nome = usuario->GetNome().trimmed().isEmpty() ? usuario->GetUsuario() : usuario->GetNome();
    nome.replace(QLatin1Char(' '), QStringLiteral("%20"));
    Endereco.replace(QStringLiteral("$nome"), nome, Qt::CaseInsensitive);

    const QString codCliente = TFuncoes::PreencherZerosEsquerda(sessao->RetornaCodigoCliente().trimmed(), 8);
    Endereco.replace(QStringLiteral("$codcliente"), codCliente, Qt::CaseInsensitive);
}
