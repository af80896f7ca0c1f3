/*
 * Lists the exchange reasons as number and description pairs, querying again on each call.
 */
#include "sales/exchanges/consultas_trocas_detalhe.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

QList<QPair<int, QString>> TConsultasTrocasDetalhe::Motivos() const
{
    QList<QPair<int, QString>> motivos;
    // The order comes from the statement's ORDER BY; the loop keeps it, so no sorting is needed
    // here.
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_, QStringLiteral("SELECT IDMOTIVO, MOTIVO FROM TROCA_MOTIVOS ORDER BY MOTIVO")))
        motivos.append({db::InteiroDaLinha(linha, QStringLiteral("IDMOTIVO")),
                        db::TextoDaLinha(linha, QStringLiteral("MOTIVO"))});
    return motivos;
}
