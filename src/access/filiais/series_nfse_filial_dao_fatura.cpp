// The read of a branch's service series that the issuing form asks of the
// series' accessor (TSeriesNFSeFilial, the one writer of FILIAISSERIESERVICO).
#include "access/filiais/series_nfse_filial.h"

#include "core/db/sql_query.h"

QStringList TSeriesNFSeFilial::SeriesDaFilial(const QString& CodEmpresa)
{
    QStringList series;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT SERIE FROM FILIAISSERIESERVICO WHERE CODEMPRESA = :PCodEmpresa");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        series << q.FieldByName(QStringLiteral("SERIE")).AsString();
    q.Close();
    return series;
}
