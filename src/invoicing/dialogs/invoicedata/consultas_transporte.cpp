/*
 * Looks up a vehicle's state through its city; because of the INNER JOIN, a vehicle whose city is
 * not registered yields empty, just like an unknown plate.
 */
#include "invoicing/dialogs/invoicedata/consultas_transporte.h"

#include "core/db/field.h"
#include "core/db/sql_direto.h"

QString TConsultasTransporte::EstadoDoVeiculo(const QString& Placa)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           QStringLiteral("SELECT C.ESTADO FROM VEICULOS V INNER JOIN CIDADES C ON "
                                                          "C.CODCIDADE = V.CODCIDADE WHERE V.PLACA = :PLACA"),
                                           {{QStringLiteral("PLACA"), Placa}}))
        .trimmed();
}
