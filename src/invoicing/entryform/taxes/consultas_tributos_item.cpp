/*
 * Answers the item tax questions that need the database: which service activity an order already
 * carries in a city, and whether a service code is registered. Values travel as bound parameters,
 * and rows come back as hashes read by column name. Nothing is kept between calls except the
 * connection, which is borrowed and must outlive the object.
 */
#include "invoicing/entryform/taxes/consultas_tributos_item.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QVariantHash>

namespace {

// Sql must name its single parameter :V, the one name bound here.
bool cadastroTemCodigo(TSQLConnection* Conexao, const QString& Sql, const QString& Valor)
{
    return db::ExisteLinha(Conexao, Sql, {{QStringLiteral("V"), Valor}});
}

}  // namespace

std::optional<QString> TConsultasTributosItem::AtividadeDosServicosDoPedido(const QString& CodEmpresa,
                                                                             const QString& CodPedido,
                                                                             const QString& CodCidade)
{
    // The inner joins drop an item whose activity is not registered for the city or not in its
    // service list. COALESCE makes an item with a null CANCELADO count as not cancelled.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT DISTINCT I.ALIQISS, S.CODIGOATIVIDADE, S.CODIGOLISTASERVICO FROM PEDIDOI I "
                       "INNER JOIN SERVICO_CODATIVIDADE S ON S.CODPROD = I.CODPROD "
                       "INNER JOIN CIDADES C ON C.CODMUNICIPIO = S.CODMUNICIPIO "
                       "INNER JOIN LISTASERVICOSNFSE L ON L.CODMUNICIPIO = S.CODMUNICIPIO "
                       "AND L.CODIGOATIVIDADE = S.CODIGOATIVIDADE AND L.CODIGOLISTASERVICO = S.CODIGOLISTASERVICO "
                       "WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = '51' AND I.CODPEDIDO = :P "
                       "AND COALESCE(I.CANCELADO, 'N') <> 'S' AND C.CODCIDADE = :C"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("P"), CodPedido}, {QStringLiteral("C"), CodCidade}});
    if (l.isEmpty())
        return std::nullopt;
    // A row with a blank activity gives an empty text, which differs from the nullopt of no row at
    // all.
    return db::comoTexto(l.value(QStringLiteral("CODIGOATIVIDADE"))).trimmed();
}

bool TConsultasTributosItem::ExisteCFPS(const QString& Codigo)
{
    return cadastroTemCodigo(conexao_, QStringLiteral("SELECT CODIGO FROM CFPS WHERE CODIGO = :V"), Codigo);
}

bool TConsultasTributosItem::ExisteCNAE(const QString& Codigo)
{
    return cadastroTemCodigo(conexao_, QStringLiteral("SELECT CODIGOCNAE FROM CNAE WHERE CODIGOCNAE = :V"), Codigo);
}

QList<QPair<QString, QString>> TConsultasTributosItem::ListaCNAE()
{
    QList<QPair<QString, QString>> lista;
    // The query sets the order and the loop keeps it; an empty register gives an empty list.
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, QStringLiteral("SELECT CODIGOCNAE, DESCRICAO FROM CNAE ORDER BY DESCRICAO")))
        lista.append({db::comoTexto(l.value(QStringLiteral("CODIGOCNAE"))).trimmed(),
                      db::comoTexto(l.value(QStringLiteral("DESCRICAO"))).trimmed()});
    return lista;
}
