#include "params/faturamento/observacao_padrao_nf.h"
#include "core/db/cache_execucao.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

void GravaObservacaoPadraoNF(TSQLConnection* Conexao, const QString& Observacao, const QString& DadosAdic)
{
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("UPDATE PARAFAT SET OBSERVACAONF = :OBSERVACAONF, DADOSADICNF = :DADOSADICNF");
    q.ParamByName(QStringLiteral("OBSERVACAONF")).SetAsMemo(Observacao);
    q.ParamByName(QStringLiteral("DADOSADICNF")).SetAsMemo(DadosAdic);
    q.ExecSQL();
    TCacheExecucao::Esquecer(QStringLiteral("PARAFAT|"));
}
