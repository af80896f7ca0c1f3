#include "registers/sales/consultas_registros.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

// Sale types

// Units

// Document types

// Routes

int TConsultasRegistros::ClientesDaRota(const QString& CodRota)
{
    return db::PrimeiroValor(conexao_, QStringLiteral("SELECT COUNT(*) AS QTE FROM CLIENTE WHERE CODROTA = :CODROTA"),
                             {{QStringLiteral("CODROTA"), CodRota}})
        .toInt();
}

bool TConsultasRegistros::RotaComClientes(const QString& CodRota)
{
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODCLIENTE FROM CLIENTE WHERE CODROTA = :CODROTA"),
                           {{QStringLiteral("CODROTA"), CodRota}});
}

bool TConsultasRegistros::RotaComVendedores(const QString& CodRota)
{
    QString onde;
    for (int i = 1; i <= 10; ++i)
        onde += (i == 1 ? QString() : QStringLiteral(" OR "))
                + (i == 1 ? QStringLiteral("CODROTA") : QStringLiteral("CODROTA%1").arg(i))
                + QStringLiteral(" = :CODROTA");
    return db::ExisteLinha(conexao_, QStringLiteral("SELECT FIRST 1 CODVENDEDOR FROM VENDEND V WHERE ") + onde,
                           {{QStringLiteral("CODROTA"), CodRota}});
}

// Customer statuses, market segments and manufacturers
