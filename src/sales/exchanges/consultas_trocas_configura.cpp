/*
 * Reads the cash accounts of one nature into code and description pairs, querying the database
 * again on each call.
 */
#include "sales/exchanges/consultas_trocas_configura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

QList<QPair<QString, QString>> TConsultasTrocasConfigura::ContasCaixa(TSQLConnection* Conexao, const QString& Dc)
{
    QList<QPair<QString, QString>> contas;
    // Only the code is trimmed, so padding in the column does not reach comparisons; the
    // description keeps its text.
    for (const QVariantHash& l :
         db::TodasLinhas(Conexao, QStringLiteral("SELECT CONTACX, DESCRICAO FROM PCONTAS WHERE DC = :DC ORDER BY DESCRICAO"),
                         {{QStringLiteral("DC"), Dc}}))
        contas.append({db::TextoDaLinha(l, QStringLiteral("CONTACX")).trimmed(),
                       db::TextoDaLinha(l, QStringLiteral("DESCRICAO"))});
    return contas;
}
