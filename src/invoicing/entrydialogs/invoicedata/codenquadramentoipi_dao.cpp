#include "invoicing/entrydialogs/invoicedata/codenquadramentoipi_dao.h"

#include "core/db/sql_query.h"

bool TCodenquadramentoipiDao::Existe(const QString& Codigo)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT CODIGO FROM CODENQUADRAMENTOIPI WHERE CODIGO = :PCODIGO");
    q.ParamByName(QStringLiteral("PCODIGO")).SetAsString(Codigo);
    q.Open();
    return !q.Eof();
}
