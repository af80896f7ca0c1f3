/*
 * Passes both calls straight to a TColunasTelaDao made for that one call on the caller's
 * connection, adding no checks.
 */
#include "shell/colunas/colunas_tela_bo.h"

namespace colunasTela {

QList<TColunaTela> Lista(TCustomConnection* Conexao, const QString& NomeForm)
{
    return TColunasTelaDao(Conexao).Lista(NomeForm);
}

void GravaEscolha(TCustomConnection* Conexao, const QList<TColunaTela>& Escolhidas,
                  const QList<TColunaTela>& Disponiveis)
{
    TColunasTelaDao(Conexao).GravaEscolha(Escolhidas, Disponiveis);
}

}  // namespace colunasTela
