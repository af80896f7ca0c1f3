// The reads of the order closings that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/fechamento/encefat_dao.h"

#include "core/db/sql_query.h"

// Fetches the single column by the full key, without loading the whole closing as Retornar does.
double TEncefatDao::ValorDinheiro(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery cx(Conexao());
    cx.SQL() << QStringLiteral("SELECT VLRDINHEIRO FROM ENCEFAT WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                               "CODPEDIDO = :P");
    cx.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    cx.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    cx.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    cx.Open();
    // Eof right after Open means that no row came back, so the field is read only when there is a
    // current row.
    return cx.Eof() ? 0 : cx.FieldByName(QStringLiteral("VLRDINHEIRO")).AsFloat();
}
