/*
 * Reads the delivery state of a document's items with one statement, then turns the rows into
 * plain records.
 */
#include "sales/exchanges/consultas_trocas_origem.h"

#include "core/db/sql_direto.h"

QList<TConsultasTrocasOrigem::TStatusEntregaItem>
TConsultasTrocasOrigem::StatusEntregaItens(const QString& Codempresa, const QString& Tipo, const QString& Documento)
{
    // The status is a subquery in the select list, so an item without a delivery keeps its row
    // with a null status. FIRST 1 holds the subquery to a single value. COALESCE is needed because
    // a null TIPOENTREGA compared with 'D' is neither true nor false, and that delivery would be
    // dropped.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT I.CODPROD, I.ID_ITEM, (SELECT FIRST 1 EI.STATUS FROM ENTREGAC EC INNER JOIN ENTREGAI "
                       "EI ON EI.IDENTREGAC = EC.IDENTREGAC AND EI.CODEMPRESA = EC.CODEMPRESA WHERE "
                       "EC.CODEMPRESA = I.CODEMPRESA AND EC.TIPO = I.TIPOPEDIDO AND EC.DOCUMENTO = I.CODPEDIDO "
                       "AND EI.CODPROD = I.CODPROD AND EI.IDITEM = I.ID_ITEM AND "
                       "COALESCE(EI.TIPOENTREGA, '') <> 'D') AS STATUS FROM PEDIDOI I WHERE "
                       "I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :D"),
        {{QStringLiteral("E"), Codempresa}, {QStringLiteral("T"), Tipo}, {QStringLiteral("D"), Documento}});
    QList<TStatusEntregaItem> itens;
    // A null STATUS becomes an empty string here, which is how callers recognise an undelivered
    // item.
    for (const QVariantHash& l : linhas)
        itens.append({l.value(QStringLiteral("CODPROD")).toString(), l.value(QStringLiteral("ID_ITEM")).toInt(),
                      l.value(QStringLiteral("STATUS")).toString().trimmed()});
    return itens;
}
