// The writes of the payables that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/docupag_dao.h"

#include "core/db/sql_direto.h"

// Both columns are overwritten, not added to: when 20 is already discounted and 5 more is
// returned, the caller passes 25. The condition names the whole key, so the result is 1, or 0 when
// there is no such payable. Nothing is caught here, so a database error reaches the caller.
int TDocupagDao::AbateDevolucao(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                const QString& CodFornec, double ValorDesc, const QString& Situacao)
{
    return db::ExecutarSql(Conexao(),
                           QStringLiteral("UPDATE DOCUPAG SET VALORDESC = :VALORDESC, SITUACAO = :SITUACAO WHERE "
                                          "CODEMPRESA = :CODEMPRESA AND TIPODOCTO = :TIPODOCTO AND CODDOCTO = "
                                          ":CODDOCTO AND CODFORNEC = :CODFORNEC"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("TIPODOCTO"), TipoDocto},
                            {QStringLiteral("CODDOCTO"), CodDocto},
                            {QStringLiteral("CODFORNEC"), CodFornec},
                            {QStringLiteral("VALORDESC"), ValorDesc},
                            {QStringLiteral("SITUACAO"), Situacao}});
}
