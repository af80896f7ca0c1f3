/*
 * Draws and reads per-branch product numbers, raising the counter and reading it back in one
 * UPDATE so that the two cannot be separated.
 */
#include "model/produto/cadastro/nprodutos_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

int TNprodutosDao::ProximoNumero(const QString& CodEmpresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("UPDATE NPRODUTOS SET NUMEROPRODUTOS = COALESCE(NUMEROPRODUTOS, 0) + 1 "
                              "WHERE CODEMPRESA = :PCODEMPRESA RETURNING NUMEROPRODUTOS");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    const QVariant numero = db::PrimeiroValor(q);
    // No value comes back when the branch has no row. A null counter counts as 0, so its first
    // draw gives 1.
    if (numero.isValid() && !numero.isNull())
        return qRound(numero.toDouble());
    db::ExecutarSql(conexao_, QStringLiteral("INSERT INTO NPRODUTOS (CODEMPRESA, NUMEROPRODUTOS) VALUES (:E, 1)"),
                    {{QStringLiteral("E"), CodEmpresa}});
    return 1;
}

int TNprodutosDao::NumeroAtual(const QString& CodEmpresa)
{
    const QVariant v = db::PrimeiroValor(
        conexao_, QStringLiteral("SELECT NUMEROPRODUTOS FROM NPRODUTOS WHERE CODEMPRESA = :E"),
        {{QStringLiteral("E"), CodEmpresa}});
    // A missing row and a null counter both read as 0, and the next draw gives 1 in either case.
    return v.isValid() && !v.isNull() ? qRound(v.toDouble()) : 0;
}
