/*
 * Forwards a report description to whichever runner is registered at the moment of the call, and
 * returns that runner's result to the screen unchanged.
 */
#include "core/interface/relatorios/lista_texto.h"

#include "core/funcoes/message_util.h"

namespace listaTexto {

namespace {
const Registro<Impressor>::Valor& impressorRegistrado()
{
    return Registro<Impressor>::atual();
}
}  // namespace

Resultado imprimir(const TListaTexto& Lista)
{
    if (!impressorRegistrado()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Rotina não implementada!"));
        return Resultado::Cancelada;
    }
    return impressorRegistrado()(Lista);
}

}  // namespace listaTexto
