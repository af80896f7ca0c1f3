/*
 * Binds the new-database builder slot to a lambda that hands its path to ConstruirBancoNovo.
 */
#include "dbupgrade/registro_atualizacao_bd.h"

#include "dbupgrade/construtor_banco.h"
#include "dbupgrade/construtor_banco_novo.h"

void registrarAtualizacaoBD()
{
    Registro<TConstrutorBancoNovo>::registrar([](const QString& caminho) { ConstruirBancoNovo(caminho); });
}
