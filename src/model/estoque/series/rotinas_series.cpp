#include "model/estoque/series/rotinas_series.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/negocio/consultas_registros.h"
#include "model/estoque/series/contser_dao.h"

bool FApagaSerie(TSQLQuery& Query, const QString& NumSerie, const QString& CodProd, int UltimoMov)
{
    TEstadoQuery estado = PSalvaEstadoQuery(Query);
    try {
        if (FUltimoMovSerie(Query, NumSerie, CodProd, false) != UltimoMov || UltimoMov == 0)
            return false;
        // The caller's query stands on the CONTSER row to delete: the row is
        // written away by its key, as the query's pending changes would be.
        if (!Query.Active() || Query.Eof())
            throw Exception(QStringLiteral("Nenhum número de série selecionado."));
        if (TContserDaoImpl(Query.SQLConnection()).ExcluirLinhaAtual(Query) == 0)
            throw Exception(QStringLiteral("O número de série não foi encontrado."));
        PRestauraEstadoQuery(Query, estado);
        return true;
    } catch (...) {
        PRestauraEstadoQuery(Query, estado);
        return false;
    }
}
