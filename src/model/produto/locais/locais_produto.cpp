#include "model/produto/locais/locais_produto.h"

#include "core/db/sql_query.h"
#include "model/produto/falha_produto.h"

namespace locaisProduto {

namespace {
bool haMovimento(TCustomConnection* Conexao, const QString& Sql, const QString& CodLocal)
{
    TSQLQuery q(Conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODLOCAL")).Value = CodLocal;
    q.Open();
    return !q.IsEmpty();
}
}  // namespace

bool TemMovimentacao(TCustomConnection* Conexao, const QString& CodLocal)
{
    try {
        return haMovimento(Conexao,
                           QStringLiteral("SELECT FIRST 1 1 AS HA FROM MVGERAL M WHERE EXISTS (SELECT 1 FROM PRODUTO P "
                                          "WHERE P.CODPROD = M.CODPROD AND P.CODLOCAL = :CODLOCAL)"),
                           CodLocal)
               || haMovimento(Conexao,
                              QStringLiteral("SELECT FIRST 1 1 AS HA FROM MVGERAL M WHERE EXISTS (SELECT 1 FROM "
                                             "COMPPROD C WHERE C.CODPROD = M.CODPROD AND C.CODLOCAL = :CODLOCAL)"),
                              CodLocal);
    } catch (const std::exception& e) {
        produto::FalharComClasse(QString(), e);
    }
}

void RetiraDosProdutos(TCustomConnection* Conexao, const QString& CodLocal, bool PorEmpresa)
{
    TSQLQuery q(Conexao);
    q.SQL() << (PorEmpresa ? QStringLiteral("UPDATE COMPPROD SET CODLOCAL = '' WHERE CODLOCAL = :CODLOCAL")
                           : QStringLiteral("UPDATE PRODUTO SET CODLOCAL = '' WHERE CODLOCAL = :CODLOCAL"));
    q.ParamByName(QStringLiteral("CODLOCAL")).Value = CodLocal;
    q.ExecSQL();
}

}  // namespace locaisProduto
