/*
 * Lists, deletes and inserts a customer's accounts, and opens a caller's query on the account of
 * one branch. The first three go through the model helpers of TDaoModelo; AbreDoCliente works only
 * on the query it is handed, and so on that query's connection.
 */
#include "model/pedidos/parceiros/clientes/compcliente_dao.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_query.h"

TCompclienteDao::TCompclienteDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("COMPCLIENTE"), {QStringLiteral("CODEMPRESA"), QStringLiteral("CODCLIENTE")})
{
}

std::unique_ptr<TColCompcliente> TCompclienteDao::ContasDoCliente(const QString& CodCliente)
{
    auto lista = std::make_unique<TColCompcliente>();
    Acrescentar(*lista,
                Consulta(QStringLiteral("SELECT COMPCLIENTE.CODEMPRESA, COMPCLIENTE.CODCLIENTE, COMPCLIENTE.CONTAREDU "
                                        "FROM COMPCLIENTE WHERE (CODCLIENTE = :PCODCLIENTE) ORDER BY CODEMPRESA"),
                         TCondicaoSQL({}, {{QStringLiteral("PCODCLIENTE"), CodCliente}})));
    // Unlike the contact reads, this never gives nullptr, so callers can loop without a test.
    return lista;
}

int TCompclienteDao::ExcluiContasDoCliente(const QString& CodCliente)
{
    const TCompcliente nenhuma;
    return ExcluirModelo(&nenhuma, TCondicaoSQL(QStringLiteral("(CODCLIENTE = :PCODCLIENTE)"),
                                                {{QStringLiteral("PCODCLIENTE"), CodCliente}}));
}

void TCompclienteDao::InsereConta(const QString& CodEmpresa, const QString& CodCliente, int ContaRedu)
{
    TCompcliente conta;
    conta.SetCodempresa(CodEmpresa);
    conta.SetCodcliente(CodCliente);
    conta.SetContaredu(ContaRedu);
    InserirModelo(&conta);
}

void TCompclienteDao::AbreDoCliente(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente)
{
    // The old text must go first, because << adds to what is there. The query is left open for the
    // caller, at its end when the branch has no row.
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM COMPCLIENTE WHERE CODEMPRESA = :E AND CODCLIENTE = :C");
    Query.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    Query.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    Query.Open();
}
