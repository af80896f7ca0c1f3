#include "core/sessao/sessao_atual.h"

#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"

namespace sessaoAtual {

namespace {

ISessaoAtual* registrada = nullptr;

ISessaoAtual& exigir(const char16_t* textoSemSessao)
{
    if (!registrada)
        throw Exception(QString::fromUtf16(textoSemSessao));
    return *registrada;
}

}  // namespace

void registrar(ISessaoAtual* Sessao)
{
    registrada = Sessao;
}

ISessaoAtual* atual()
{
    return registrada;
}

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
    return registrada ? registrada->NomeComputador() : TFuncoes::RetornarNomeComputador();
}

}  // namespace sessaoAtual
