// The reads of the customers that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"

#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// The value comes back untrimmed, and a missing customer (invalid) stays distinct from a NULL
// CODFORNEC (null), which RetornaCodFornecedor's plain text cannot show.
QVariant TClienteDao::FornecedorDoCliente(const QString& Codcliente)
{
    return db::PrimeiroValor(Conexao(), QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"),
                             {{QStringLiteral("PCODCLIENTE"), Codcliente}});
}

// Query belongs to the caller and is left open on the result; whatever it had open before is
// closed first.
void TClienteDao::AbreCliente(TSQLQuery& Query, const QString& Codcliente)
{
    Query.Close();
    // The text is added with <<, so without this clear a reused Query would keep its former
    // statement in front of the new one.
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :C");
    Query.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    Query.Open();
}

// Selects the same row as AbreCliente, but a caller that rebinds the parameter must use the name
// CODCLIENTE, not C.
void TClienteDao::AbreClientePorCodigo(TSQLQuery& Query, const QString& Codcliente)
{
    Query.Close();
    Query.SQL().clear();
    Query.SQL() << QStringLiteral("SELECT * FROM CLIENTE WHERE CODCLIENTE = :CODCLIENTE");
    Query.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(Codcliente);
    Query.Open();
}

void TClienteDao::AbreEnderecoEntrega(TSQLQuery& Query, const QString& Codcliente)
{
    Query.Close();
    Query.SQL().clear();
    // ENDERECOENT is the only field in the result, and a NULL stays NULL.
    Query.SQL() << QStringLiteral("SELECT ENDERECOENT FROM CLIENTE WHERE CODCLIENTE = :C");
    Query.ParamByName(QStringLiteral("C")).SetAsString(Codcliente);
    Query.Open();
}

void TCompclieDao::AbreEnderecoNFe(TSQLQuery& Query, const QString& Codcliente)
{
    Query.Close();
    Query.SQL().clear();
    // COALESCE only fills NULL columns of an existing row: a customer without a complement still
    // gives an empty result, so CLIENTEAVULSO is absent too.
    Query.SQL() << QStringLiteral("SELECT ENDERECONFE, NUMERONFE, COMPLEMENTONFE, COALESCE(BAIRRONFE, '') AS BAIRRONFE, "
                                  "COALESCE(ESTADONFE, '') AS ESTADONFE, COALESCE(CODCIDADENFE, '') AS CODCIDADENFE, "
                                  "COALESCE(CEPNFE, '') AS CEPNFE, 'N' AS CLIENTEAVULSO FROM COMPCLIE WHERE CODCLIENTE = :PCODCLIENTE");
    Query.ParamByName(QStringLiteral("PCODCLIENTE")).SetAsString(Codcliente);
    Query.Open();
}
