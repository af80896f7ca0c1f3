#include "core/funcoes/message_util.h"

#include "core/funcoes/apresentador_mensagens.h"

namespace {

bool mostrarPeloApresentador(TipoMensagem tipo, const QString& msg, QWidget* controle, const QString& titulo = {})
{
    IApresentadorMensagens* apresentador = Registro<IApresentadorMensagens>::atual();
    if (!apresentador)
        return true;  // console process: nobody to ask, the caller goes on
    const bool resposta = apresentador->Mostrar(tipo, msg, titulo);
    if (controle)
        apresentador->Focar(controle);
    return resposta;
}

}  // namespace

bool TMessageUtil::MostrarAlerta(const QString& Msg, QWidget* Controle)
{
    mostrarPeloApresentador(TipoMensagem::Alerta, Msg, Controle);
    return true;
}

bool TMessageUtil::MostrarAlerta(const QString& Msg, QWidget* Controle, const QString& Titulo)
{
    mostrarPeloApresentador(TipoMensagem::Alerta, Msg, Controle, Titulo);
    return true;
}

bool TMessageUtil::MostrarErro(const QString& Msg, QWidget* Controle)
{
    mostrarPeloApresentador(TipoMensagem::Erro, Msg, Controle);
    return true;
}

bool TMessageUtil::MostrarErro(const QString& Msg, QWidget* Controle, const QString& Titulo)
{
    mostrarPeloApresentador(TipoMensagem::Erro, Msg, Controle, Titulo);
    return true;
}

bool TMessageUtil::MostrarInformacao(const QString& Msg, QWidget* Controle)
{
    mostrarPeloApresentador(TipoMensagem::Informacao, Msg, Controle);
    return true;
}

bool TMessageUtil::MostrarInformacao(const QString& Msg, QWidget* Controle, const QString& Titulo)
{
    mostrarPeloApresentador(TipoMensagem::Informacao, Msg, Controle, Titulo);
    return true;
}

bool TMessageUtil::Confirmar(const QString& Msg, QWidget* Controle)
{
    return mostrarPeloApresentador(TipoMensagem::Pergunta, Msg, Controle);
}

bool TMessageUtil::Perguntar(const QString& Msg)
{
    return mostrarPeloApresentador(TipoMensagem::Pergunta, Msg, nullptr);
}

bool TMessageUtil::Perguntar(const QString& Msg, const QString& Titulo)
{
    return mostrarPeloApresentador(TipoMensagem::Pergunta, Msg, nullptr, Titulo);
}

bool TMessageUtil::PerguntarPadraoNao(const QString& Msg, const QString& Titulo)
{
    return mostrarPeloApresentador(TipoMensagem::PerguntaNao, Msg, nullptr, Titulo);
}
