/*
 * Looks up what a billing cancellation has to know from the database: a digital payment in status
 * 2, the order that another was imported from, and the orders tied to an invoice. Each lookup
 * binds its arguments as named parameters and reports no match as an empty optional or list, so
 * callers must test before use. The lookups share the connection but no results, so they need no
 * particular order.
 */
#include "sales/billingcancel/consultas_cancelamento_banco.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QVariant>

std::optional<TConsultasCancelamentoBanco::TPagamentoPago>
TConsultasCancelamentoBanco::PagamentoPago(int IdPagamentoDigital) const
{
    // The LEFT JOIN keeps a payment whose wallet row is missing; its NULL flags then fall to ELSE
    // 0, so both booleans come out false.
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT P.IDPAGAMENTO, P.PIXOFFLINE, P.IDCARTEIRADIGITAL, P.ENDTOENDID, "
                       "CASE WHEN C.ZEVIRARID = 1 THEN 1 ELSE 0 END AS ZEVIRARID, "
                       "CASE WHEN C.ACBR = 1 THEN 1 ELSE 0 END AS ACBR FROM PAGAMENTODIGITAL P "
                       "LEFT JOIN CARTEIRADIGITAL C ON C.ID = P.IDCARTEIRADIGITAL "
                       "WHERE P.ID = :ID AND P.STATUS = 2"),
        {{QStringLiteral("ID"), IdPagamentoDigital}});
    // An unknown ID and a payment in another status give the same empty answer.
    if (l.Vazia())
        return std::nullopt;
    TPagamentoPago p;
    p.IdPagamento = l.Inteiro("IDPAGAMENTO");
    p.PixOffline = l.Inteiro("PIXOFFLINE");
    p.IdCarteiraDigital = l.Inteiro("IDCARTEIRADIGITAL");
    p.ZevirArid = l.Inteiro("ZEVIRARID") == 1;
    p.Acbr = l.Inteiro("ACBR") == 1;
    p.EndToEndID = l.Texto("ENDTOENDID");
    return p;
}

std::optional<TConsultasCancelamentoBanco::TPedidoOrigem>
TConsultasCancelamentoBanco::OrigemDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                            const QString& CodPedido) const
{
    // A NULL FATURADO counts as 'N' and passes; compared directly with 'X', it would drop the row.
    const db::TLinhaLida l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC "
                       "WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                       "AND COALESCE(FATURADO, 'N') <> 'X'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa},
         {QStringLiteral("TIPOPEDIDO"), TipoPedido},
         {QStringLiteral("CODPEDIDO"), CodPedido}});
    // A code of only spaces means no origin. Trimming serves this test alone: the code is returned
    // as read.
    if (l.Vazia() || l.Texto("CODPEDIDOIMPORTADO").trimmed().isEmpty())
        return std::nullopt;
    return TPedidoOrigem{l.Texto("CODEMPRESAIMPORTADO"), l.Texto("TIPOPEDIDOIMPORTADO"), l.Texto("CODPEDIDOIMPORTADO")};
}

QList<TConsultasCancelamentoBanco::TPedidoOrigem>
TConsultasCancelamentoBanco::PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie) const
{
    QList<TPedidoOrigem> pedidos;
    // CODEMPRESA filters by the invoice's company, while CODEMPRESAPEDIDO gives the order's own.
    // Without ORDER BY, the sequence is not guaranteed.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT CODEMPRESAPEDIDO, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI "
                       "WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("NUMNF"), NumNF}, {QStringLiteral("SERIE"), Serie}});
    for (const QVariantHash& l : linhas)
        pedidos << TPedidoOrigem{db::TextoDaLinha(l, QStringLiteral("CODEMPRESAPEDIDO")),
                                 db::TextoDaLinha(l, QStringLiteral("TIPOPEDIDO")),
                                 db::TextoDaLinha(l, QStringLiteral("CODPEDIDO"))};
    return pedidos;
}

// Runs no query: for 7 it yields "ID = :ID" with ID bound to 7.
TCondicaoSQL TConsultasCancelamentoBanco::CondicaoConfiguracao(int IdConfigCarteiraDigital)
{
    return TCondicaoSQL(QStringLiteral("ID = :ID"), {{QStringLiteral("ID"), IdConfigCarteiraDigital}});
}
