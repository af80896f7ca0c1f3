/*
 * Keeps the one function that prints text lists and passes each list to it. Until definirImpressor
 * supplies one, imprimir informs the user and reports Cancelada.
 */
#include "core/interface/lista_texto.h"

#include "core/interface/message_util.h"

namespace listaTexto {

namespace {
Impressor& impressorRegistrado()
{
    static Impressor f;
    return f;
}
}  // namespace

void definirImpressor(Impressor Funcao)
{
    impressorRegistrado() = std::move(Funcao);
}

Resultado imprimir(const TListaTexto& Lista)
{
    if (!impressorRegistrado()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Rotina não implementada!"));
        return Resultado::Cancelada;
    }
    return impressorRegistrado()(Lista);
}

}  // namespace listaTexto
