/*
 * Keeps the series of a branch as one row per series: Series reads them, ExcluiDaFilial removes
 * them all and Inclui adds a single one. No method opens a transaction, so replacing the list, a
 * delete followed by one Inclui per series, is all or nothing only inside a transaction of the
 * caller.
 */
#include "access/filiais/filiaisserieservico_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

QStringList TFiliaisserieservicoDao::Series(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" SELECT * FROM FILIAISSERIESERVICO WHERE CODEMPRESA =:PCodEmpresa ");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    QStringList lidas;
    q.Open();
    for (; !q.Eof(); q.Next())
        lidas << q.FieldByName(QStringLiteral("SERIE")).AsString().trimmed();
    q.Close();
    return lidas;
}

void TFiliaisserieservicoDao::ExcluiDaFilial(const QString& CodEmpresa)
{
    TSQLQuery exclui(conexao_);
    exclui.SQL() << QStringLiteral(" DELETE FROM FILIAISSERIESERVICO WHERE CODEMPRESA =:PCodEmpresa ");
    exclui.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    exclui.ExecSQL();
}

// Stores Serie exactly as given; blanks around it are removed only when Series reads it back.
void TFiliaisserieservicoDao::Inclui(const QString& CodEmpresa, const QString& Serie)
{
    TSQLQuery inclui(conexao_);
    inclui.SQL() << QStringLiteral(
        " INSERT INTO FILIAISSERIESERVICO ( CODEMPRESA, SERIE ) VALUES ( :PCodEmpresa, :PSerie )");
    inclui.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    inclui.ParamByName(QStringLiteral("PSerie")).SetAsString(Serie);
    inclui.ExecSQL();
}
