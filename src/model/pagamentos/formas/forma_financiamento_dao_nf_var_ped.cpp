// The financing of a sale the several-orders closing compares.

#include "model/pagamentos/formas/forma_financiamento_dao.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// Finds out whether a sale has a financing, and under which code and type, by reading at most one
// row. There is no ORDER BY, so with several financings the one returned is not defined, but the
// filter already fixes both returned columns. No row gives nullopt, which callers must test before
// using the pair.
std::optional<std::pair<QString, QString>> TFormaFinanciamentoDAO::FinanciamentoDaVenda(const QString& CodEmpresa,
                                                                                        const QString& CodVenda,
                                                                                        const QString& TipoVenda)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FIRST 1 CODVENDA, TIPOVENDA FROM FINANCIAMENTO WHERE CODEMPRESA = :E AND "
                              "CODVENDA = :C AND TIPOVENDA = :T");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodVenda);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoVenda);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("CODVENDA")).AsString(),
                          q.FieldByName(QStringLiteral("TIPOVENDA")).AsString());
}
