/*
 * Splits amounts over invoice or order lines in two ways. The lookups let the database work out
 * one row's fraction of the stored TOTALRATEADO sum and multiply the given amount by it, so those
 * rows must be stored first. The run over printed forms instead works out each line's fraction in
 * memory from its net value and writes the resulting amounts onto rows that already exist. The
 * only state is the engine reference, which supplies the connection.
 */
#include "invoicing/issuing/impostos_linha_fatura.h"

#include "core/funcoes/funcoes.h"
#include "core/texto/arredondamento.h"
#include "invoicing/issuing/consulta_fatura.h"
#include "invoicing/issuing/motor_fatura.h"

using consultaFatura::executa;
using consultaFatura::primeiroValor;

double TImpostosLinhaFatura::FRateioItemNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                             const QString& CodProd, const QString& CodGrade, double Valor)
{
    // The outer row and the inner sum apply the same filters, rate above 0 and product type other
    // than S, so numerator and denominator cover the same kind of row. A row of 200 in a sum of
    // 800 gives 0.25, and a Valor of 40 then yields 10.
    const QVariant perc = primeiroValor(
        m_.Conexao(),
        QStringLiteral("SELECT (NFSAIDI.TOTALRATEADO / (SELECT SUM(NFI.TOTALRATEADO) AS TOTALITEM FROM NFSAIDI NFI "
                       "INNER JOIN PRODUTO P ON (P.CODPROD = NFI.CODPROD) WHERE NFI.CODEMPRESA = NFSAIDI.CODEMPRESA "
                       "AND NFI.NUMNF = NFSAIDI.NUMNF AND NFI.SERIE = NFSAIDI.SERIE AND NFI.ALIQICM > 0 "
                       "AND P.TIPOPROD <> 'S')) AS PERCRATEIO FROM NFSAIDI "
                       "INNER JOIN PRODUTO ON (PRODUTO.CODPROD = NFSAIDI.CODPROD) "
                       "WHERE NFSAIDI.CODEMPRESA = :PCODEMPRESA AND NFSAIDI.NUMNF = :PNUMNF "
                       "AND NFSAIDI.SERIE = :PSERIE AND NFSAIDI.CODPROD = :PCODPROD "
                       "AND NFSAIDI.CODGRADE = :PCODGRADE AND PRODUTO.TIPOPROD <> 'S' AND NFSAIDI.ALIQICM > 0"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PNUMNF"), NumNF},
         {QStringLiteral("PSERIE"), Serie},
         {QStringLiteral("PCODPROD"), CodProd},
         {QStringLiteral("PCODGRADE"), CodGrade}});
    // A row shut out by the filters gives null, so an untaxed or type S product takes no share.
    return perc.isNull() ? 0 : Valor * perc.toDouble();
}

double TImpostosLinhaFatura::FRateioItemPedido(const QString& CodEmpresa, const QString& CodPedido,
                                               const QString& TipoPedido, const QString& CodProd,
                                               const QString& CodGrade, double Valor, bool SoTributados)
{
    // The same condition is needed twice because the inner sum knows the table as PEDI and the
    // outer row as PEDIDOI. The leading space matters, as the placeholders follow the preceding
    // SQL without one.
    const QString tributadosSub = SoTributados ? QStringLiteral(" AND PEDI.ALIQICM > 0") : QString();
    const QString tributados = SoTributados ? QStringLiteral(" AND PEDIDOI.ALIQICM > 0") : QString();
    const QVariant perc = primeiroValor(
        m_.Conexao(),
        QStringLiteral("SELECT (PEDIDOI.TOTALRATEADO / (SELECT SUM(PEDI.TOTALRATEADO) AS TOTALITEM FROM PEDIDOI PEDI "
                       "INNER JOIN PRODUTO P ON (P.CODPROD = PEDI.CODPROD) WHERE PEDI.CODEMPRESA = PEDIDOI.CODEMPRESA "
                       "AND PEDI.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO AND PEDI.CODPEDIDO = PEDIDOI.CODPEDIDO%1 "
                       "AND P.TIPOPROD <> 'S')) AS PERCRATEIO FROM PEDIDOI "
                       "INNER JOIN PRODUTO ON (PRODUTO.CODPROD = PEDIDOI.CODPROD) "
                       "WHERE PEDIDOI.CODEMPRESA = :PCODEMPRESA AND PEDIDOI.TIPOPEDIDO = :PTIPOPEDIDO "
                       "AND PEDIDOI.CODPEDIDO = :PCODPEDIDO AND PEDIDOI.CODPROD = :PCODPRODUTO "
                       "AND PEDIDOI.CODGRADE = :PCODGRADE AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N'%2 "
                       "AND PRODUTO.TIPOPROD <> 'S'")
            .arg(tributadosSub, tributados),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa},
         {QStringLiteral("PTIPOPEDIDO"), TipoPedido},
         {QStringLiteral("PCODPEDIDO"), CodPedido},
         {QStringLiteral("PCODPRODUTO"), CodProd},
         {QStringLiteral("PCODGRADE"), CodGrade}});
    return perc.isNull() ? 0 : Valor * perc.toDouble();
}

double TImpostosLinhaFatura::FAliqIcmsEstadoCliente(const QString& CodCliente)
{
    // A null result converts to 0, so a caller cannot tell an unknown customer from a state whose
    // rate is 0.
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT ESTADOS.ALIQICM FROM ESTADOS INNER JOIN CLIENTE ON "
                                        "(CLIENTE.ESTADO = ESTADOS.ESTADO) WHERE CLIENTE.CODCLIENTE = :PCODCLIENTE"),
                         {{QStringLiteral("PCODCLIENTE"), CodCliente}})
        .toDouble();
}

double TImpostosLinhaFatura::FBaseAprovCreditoIcms(const QString& NumNF, const QString& Serie,
                                                   const QString& CodProd, const QString& CodGrade,
                                                   double TotalRateado, double Frete, double OutrasDespesas)
{
    // Rounding comes once, after the sum, so the share enters with its full precision. With
    // TotalRateado 200, a share of 0.25 and 40 of expenses the base is 210; when no share is found
    // it is TotalRateado alone.
    return FArredondaFormato(2, TotalRateado
                                    + FRateioItemNota(TMotorFatura::Filial(), NumNF, Serie, CodProd, CodGrade,
                                                      Frete + OutrasDespesas));
}

double TImpostosLinhaFatura::FValorLiquidoLinha(const TLinhaRateio& Linha, double DescontoPerc)
{
    // Already net of the item's unit discount: price 10, discount 1 and quantity 5 give 45. The
    // header percentage is then taken from this figure, so 10 percent leaves 40.5.
    const double bruto = (Linha.PrecoUnit - Linha.DescontoUnit) * Linha.Quantidade;
    return bruto - TFuncoes::CalcularPercentual(bruto, DescontoPerc);
}

void TImpostosLinhaFatura::PGravaRateioLinhas(const QString& NumNF, const QString& Serie,
                                              const QList<TLinhaRateio>& Linhas, bool PrimeiraNota,
                                              double TotalPrimeiraNota, const TDespesasCabecalho& Despesas)
{
    for (const TLinhaRateio& l : Linhas) {
        // A fraction, not a percentage. The fractions add up to 1 only if TotalPrimeiraNota is the
        // sum of FValorLiquidoLinha over the same lines; the test above 0 also prevents a division
        // by zero. A line of 40.5 in a total of 405 gets 0.1.
        const double s = PrimeiraNota && TotalPrimeiraNota > 0
                             ? FValorLiquidoLinha(l, Despesas.DescontoPerc) / TotalPrimeiraNota
                             : 0;
        const double liquido = (l.PrecoUnit - l.DescontoUnit) * l.Quantidade;
        // Does not depend on s, so lines of later invoices still record their percentage discount
        // and their own unit discount.
        const double descontoPerc = TFuncoes::CalcularPercentual(liquido, Despesas.DescontoPerc);
        // TOTDESC includes the item's own discount, while DESC holds only what comes from the
        // header. For the line of 45 with s 0.1, a header discount of 20 and 10 percent, DESC is 2
        // + 4.5 = 6.5 and TOTDESC is 11.5. Rows are matched by ID_ITEM, so the same product on two
        // lines keeps separate shares.
        executa(m_.Conexao(),
                QStringLiteral("UPDATE NFSAIDI SET PERCRATEIOITEM = :PERC, TOTDESCITEM = :TOTDESC, "
                               "VLRRATEIODESC = :DESC, VLRRATEIOSEGURO = :SEGURO, VLRRATEIOFRETE = :FRETE, "
                               "VLRRATEIOODESPESAS = :OUTRAS WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                               "AND SERIE = :PSERIE AND ID_ITEM = :PIDITEM"),
                {{QStringLiteral("PERC"), s * 100},
                 {QStringLiteral("TOTDESC"), Despesas.DescontoVlr * s + l.DescontoUnit * l.Quantidade + descontoPerc},
                 {QStringLiteral("DESC"), Despesas.DescontoVlr * s + descontoPerc},
                 {QStringLiteral("SEGURO"), Despesas.Seguro * s},
                 {QStringLiteral("FRETE"), Despesas.Frete * s},
                 {QStringLiteral("OUTRAS"), Despesas.OutrasDespesas * s},
                 {QStringLiteral("PCODEMPRESA"), TMotorFatura::Filial()},
                 {QStringLiteral("PNUMNF"), NumNF},
                 {QStringLiteral("PSERIE"), Serie},
                 {QStringLiteral("PIDITEM"), l.IdItem}});
    }
}
