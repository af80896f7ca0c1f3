/*
 * Updates the two texts first and then forgets the cached PARAFAT entry, which the DAO method
 * called here leaves alone.
 */
#include "params/faturamento/observacao_padrao_nf.h"
#include "core/db/cache_execucao.h"

#include "params/faturamento/parafat.h"

void GravaObservacaoPadraoNF(TSQLConnection* Conexao, const QString& Observacao, const QString& DadosAdic)
{
    TParafatDao(Conexao).GravaObservacaoPadrao(Observacao, DadosAdic);
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}
