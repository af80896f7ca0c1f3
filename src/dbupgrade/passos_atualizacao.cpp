/*
 * Answers with an empty list, so it names no steps.
 */
#include "dbupgrade/passos_atualizacao.h"

QStringList PassosDeAtualizacaoConhecidos()
{
    return {};
}
