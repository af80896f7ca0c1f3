// The reads of the NFC-e complements that the issuing form asks for.
#include "core/db/sql_connection.h"
#include "model/fiscal/complementos/complnfce_dao.h"

#include "core/db/sql_direto.h"

// Returns the raw value, untrimmed, so the caller can tell a missing row (invalid QVariant) from a
// stored key. RetornaChaveAcesso reads the same column but trims it and turns a missing row into
// an empty string.
QVariant TComplnfceDao::ChaveAcessoCupom(const QString& CodEmpresa, const QString& NumNFCe, const QString& Serie)
{
    return db::PrimeiroValor(Conexao(),
                             QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = :PCODEMPRESA AND "
                                            "NUMNFCE = :PNUMNF AND SERIE = :PSERIE"),
                             {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
                              {QStringLiteral("PNUMNF"), NumNFCe},
                              {QStringLiteral("PSERIE"), Serie}});
}
