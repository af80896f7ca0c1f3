/*
 * Runs single SQL statements that feed the tax calculation of invoices and orders. The two
 * apportionment queries divide one item's TOTALRATEADO by a correlated sum over its own document,
 * and the rate query reads one value through the customer's state; these hand back the first value
 * found. The truncation query instead leaves its rows in a query object that the caller supplies.
 * Values travel as bound parameters, and the methods keep no state between calls besides the
 * shared connection.
 */
#include "invoicing/issuing/taxes/consultas_impostos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"
#include "invoicing/issuing/base/consulta_fatura.h"

QVariant TConsultasImpostosFatura::PercentualRateioItemNota(const QString& CodEmpresa, const QString& NumNf,
                                                            const QString& Serie, const QString& CodProd,
                                                            const QString& CodGrade)
{
    // The result is a fraction, not a percentage: with taxed goods of 30 and 90 and a service of
    // 50, the first item gives 30 / 120 = 0.25. Services (TIPOPROD 'S') and items whose ALIQICM is
    // zero or NULL are left out of both the sum and the outer row, so asking for one of them finds
    // no row. NULLIF turns a zero sum into NULL, which avoids a division by zero.
    return db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT (NFSAIDI.TOTALRATEADO / NULLIF((SELECT SUM(NFI.TOTALRATEADO) AS TOTALITEM FROM NFSAIDI NFI "
                       "INNER JOIN PRODUTO P ON (P.CODPROD = NFI.CODPROD) WHERE NFI.CODEMPRESA = NFSAIDI.CODEMPRESA "
                       "AND NFI.NUMNF = NFSAIDI.NUMNF AND NFI.SERIE = NFSAIDI.SERIE AND NFI.ALIQICM > 0 "
                       "AND P.TIPOPROD <> 'S'), 0)) AS PERCRATEIO FROM NFSAIDI "
                       "INNER JOIN PRODUTO ON (PRODUTO.CODPROD = NFSAIDI.CODPROD) "
                       "WHERE NFSAIDI.CODEMPRESA = :PCODEMPRESA AND NFSAIDI.NUMNF = :PNUMNF "
                       "AND NFSAIDI.SERIE = :PSERIE AND NFSAIDI.CODPROD = :PCODPROD "
                       "AND NFSAIDI.CODGRADE = :PCODGRADE AND PRODUTO.TIPOPROD <> 'S' AND NFSAIDI.ALIQICM > 0"),
        consultaFatura::chaveNotaP(CodEmpresa, NumNf, Serie)
            + consultaFatura::Parametros{{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PCODGRADE"), CodGrade}});
}

QVariant TConsultasImpostosFatura::PercentualRateioItemPedido(const QString& CodEmpresa, const QString& CodPedido,
                                                              const QString& TipoPedido, const QString& CodProd,
                                                              const QString& CodGrade, bool SoTributados)
{
    // The same condition is needed twice because the inner sum and the outer row use different
    // aliases. With goods of 40 taxed and 60 untaxed, the taxed item gives 40 / 40 = 1 when
    // SoTributados is set and 40 / 100 = 0.4 when it is not.
    const QString tributadosSub = SoTributados ? QStringLiteral(" AND PEDI.ALIQICM > 0") : QString();
    const QString tributados = SoTributados ? QStringLiteral(" AND PEDIDOI.ALIQICM > 0") : QString();
    return db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT (PEDIDOI.TOTALRATEADO / NULLIF((SELECT SUM(PEDI.TOTALRATEADO) AS TOTALITEM FROM PEDIDOI PEDI "
                       "INNER JOIN PRODUTO P ON (P.CODPROD = PEDI.CODPROD) WHERE PEDI.CODEMPRESA = PEDIDOI.CODEMPRESA "
                       "AND PEDI.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDI.CODPEDIDO = PEDIDOI.CODPEDIDO%1 "
                       "AND P.TIPOPROD <> 'S'), 0)) AS PERCRATEIO FROM PEDIDOI "
                       "INNER JOIN PRODUTO ON (PRODUTO.CODPROD = PEDIDOI.CODPROD) "
                       "WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO "
                       "AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND PEDIDOI.CODPROD = :PCODPRODUTO "
                       "AND PEDIDOI.CODGRADE = :PCODGRADE AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'%2 "
                       "AND PRODUTO.TIPOPROD <> 'S'")
            .arg(tributadosSub, tributados),
        consultaFatura::chavePedidoP(CodEmpresa, TipoPedido, CodPedido)
            + consultaFatura::Parametros{{QStringLiteral("PCODPRODUTO"), CodProd},
                                         {QStringLiteral("PCODGRADE"), CodGrade}});
}

// The conversion to double turns a missing customer, an unmatched state and a NULL rate into 0, so
// the caller cannot tell these from a real zero rate.
double TConsultasImpostosFatura::AliquotaIcmsEstadoCliente(const QString& CodCliente)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT ESTADOS.ALIQICM FROM ESTADOS INNER JOIN CLIENTE ON "
                                            "(CLIENTE.ESTADO = ESTADOS.ESTADO) WHERE CLIENTE.CODCLIENTE = :PCODCLIENTE"),
                             {{QStringLiteral("PCODCLIENTE"), CodCliente}})
        .toDouble();
}

void TConsultasImpostosFatura::AbreItensComTruncamento(TSQLQuery& Query, const QString& CodEmpresa,
                                                       const QString& CodPedido)
{
    // TRUNCAVALOR belongs to the order header, so the join repeats the same value on each item
    // row. A NULL CANCELADO counts as not cancelled.
    consultaFatura::reabre(Query, QStringLiteral(
        "SELECT I.PRECOUNIT, I.DESCONTOVLR, I.QUANTIDADE, C.TRUNCAVALOR FROM PEDIDOI I JOIN "
        "PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO AND "
        "C.CODPEDIDO = I.CODPEDIDO WHERE I.CODEMPRESA = :CODEMPRESA AND I.TIPOPEDIDO = '51' "
        "AND I.CODPEDIDO = :CODPEDIDO AND COALESCE(I.CANCELADO, 'N') = 'N'"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPEDIDO"), CodPedido}});
}
