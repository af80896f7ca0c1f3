#include "core/interface/apresentador_mensagens.h"

namespace apresentadorMensagens {

namespace {
IApresentadorMensagens* registrado = nullptr;
}

IApresentadorMensagens* definir(IApresentadorMensagens* apresentador)
{
    IApresentadorMensagens* anterior = registrado;
    registrado = apresentador;
    return anterior;
}

IApresentadorMensagens* atual()
{
    return registrado;
}

}  // namespace apresentadorMensagens
