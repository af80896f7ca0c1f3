#include "core/funcoes/registro.h"

#include "core/funcoes/excecao.h"

namespace registroDetalhe {

void naoImplementada()
{
    throw Exception(QStringLiteral("Rotina não implementada!"));
}

}  // namespace registroDetalhe
