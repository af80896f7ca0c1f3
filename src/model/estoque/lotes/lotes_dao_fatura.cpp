// The read of the lots that the issuing form's printout asks for.
#include "core/db/sql_connection.h"
#include "model/estoque/lotes/lotes_dao.h"

#include "core/db/sql_direto.h"

bool TLotesDaoImpl::ExisteLoteDoDocumento(const QString& CodEmpresa, const QString& Documento, const QString& CodProd)
{
    // The constant and FIRST 1 fetch at most one row, since only existence counts. The supplier is
    // not compared, so entries of that document number from different suppliers answer alike, and
    // a row of another TIPOMOV does not count.
    return db::ExisteLinha(Conexao(),
                           QStringLiteral("SELECT FIRST 1 1 FROM LOTES WHERE CODEMPRESA = :CODEMPRESA AND "
                                          "TIPOMOV = '01' AND DOCUMENTO = :DOCUMENTO AND CODPROD = :CODPROD"),
                           {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                            {QStringLiteral("DOCUMENTO"), Documento},
                            {QStringLiteral("CODPROD"), CodProd}});
}
