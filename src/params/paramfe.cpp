/*
 * Loads a branch's PARAMFE row into a new model that the caller owns. The select names its columns
 * one by one, so a column can reach linhaParametros::LerModelo, and through it the model, only
 * once it is listed here.
 */
#include "params/paramfe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "params/linha_parametros.h"

std::unique_ptr<TParamfe> TParamfeDao::Busca(const QString& Codempresa)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("Select PARAMFE.CODEMPRESA, PARAMFE.NUMEROSERIE, PARAMFE.FABRICANTE, "
                              "PARAMFE.CODATIVACAO, PARAMFE.DIRETORIOCFE, PARAMFE.LOGOMARCA, "
                              "PARAMFE.ASSINATURACNPJS, PARAMFE.DESCINCIDEICMS, PARAMFE.DIRETORIOINPUT, "
                              "PARAMFE.DIRETORIOOUTPUT, PARAMFE.CHAVEACESSOVALID")
            << QStringLiteral("From PARAMFE")
            << QStringLiteral("Where 1=1")
            << QStringLiteral("And CODEMPRESA = :CODEMPRESA");
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(Codempresa);
    q.Open();
    // A branch without a row gives nullptr, not a model of starting values.
    if (q.IsEmpty())
        return nullptr;

    auto modelo = std::make_unique<TParamfe>();
    linhaParametros::LerModelo(q, modelo.get());
    return modelo;
}
