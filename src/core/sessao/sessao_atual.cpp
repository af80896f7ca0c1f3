/*
 * Forwards each question to the session registered at that moment, looked up anew on every call.
 * Without one, the questions about login raise the text that fits them, and only the computer's
 * name has a fallback.
 */
#include "core/sessao/sessao_atual.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

namespace sessaoAtual {

namespace {

// The caller picks the text, so the same check reports a missing branch, user or level table.
ISessaoAtual& exigir(const char16_t* textoSemSessao)
{
    ISessaoAtual* registrada = Registro<ISessaoAtual>::atual();
    if (!registrada)
        throw Exception(QString::fromUtf16(textoSemSessao));
    return *registrada;
}

}  // namespace

QString codigoFilial()
{
    return exigir(TextoFilialNaoDefinida).CodigoFilial();
}

QString cnpjFilial()
{
    return exigir(TextoFilialNaoDefinida).CnpjFilial();
}

QString nomeFilial()
{
    return exigir(TextoFilialNaoDefinida).NomeFilial();
}

QString nomeUsuario()
{
    return exigir(TextoUsuarioNaoDefinido).NomeUsuario();
}

int nivelAcesso(const QString& NomeForm)
{
    return exigir(TextoNiveisNaoDefinidos).NivelAcesso(NomeForm);
}

QString nomeComputador()
{
    ISessaoAtual* registrada = Registro<ISessaoAtual>::atual();
    return registrada ? registrada->NomeComputador() : TFuncoes::RetornarNomeComputador();
}

}  // namespace sessaoAtual
