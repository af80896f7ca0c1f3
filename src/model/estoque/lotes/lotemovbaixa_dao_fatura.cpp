// The read of the lot write-offs that the issuing form's printout asks for.
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"

#include "core/db/sql_direto.h"

// Neither the line number nor the lot code narrows the search, so one row for one lot on one line
// of the document is enough for true.
bool TLotemovbaixaDaoImpl::ExisteBaixaDoDocumento(const QString& CodEmpresa, const QString& TipoMov,
                                                  const QString& Documento, const QString& CodProd)
{
    // FIRST 1 with a constant column lets the server stop at the first match, since only existence
    // counts; no row gives false.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 1 FROM LOTEMOVBAIXA WHERE CODEMPRESA = :CODEMPRESA AND "
                                          "TIPOMOV = :TIPOMOV AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("TIPOMOV"), TipoMov},
                            {QStringLiteral("DOCUMENTO"), Documento},
                            {QStringLiteral("CODPROD"), CodProd}});
}
