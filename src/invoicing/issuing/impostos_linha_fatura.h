#pragma once

#include <QList>
#include <QString>

class TMotorFatura;

// The shares of an invoice line in the header amounts of the older billing
// run, and the lookups its line taxes are worked out from.
class TImpostosLinhaFatura {
public:
    explicit TImpostosLinhaFatura(TMotorFatura& Motor) : m_(Motor) {}

    // Valor x the row's share among the invoice's ICMS-taxed goods rows
    // already stored; 0 when the row is not found.
    double FRateioItemNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                           const QString& CodProd, const QString& CodGrade, double Valor);
    // Valor x the item's share in the order's apportioned goods total (of
    // its ICMS-taxed items only with SoTributados); 0 when not found.
    double FRateioItemPedido(const QString& CodEmpresa, const QString& CodPedido, const QString& TipoPedido,
                             const QString& CodProd, const QString& CodGrade, double Valor, bool SoTributados);
    // The ICMS rate of the customer's state; 0 when none.
    double FAliqIcmsEstadoCliente(const QString& CodCliente);
    // The base of the ICMS credit of a Simples Nacional issuer for a line
    // of TotalRateado: the line and its share of Frete + OutrasDespesas.
    double FBaseAprovCreditoIcms(const QString& NumNF, const QString& Serie, const QString& CodProd,
                                 const QString& CodGrade, double TotalRateado, double Frete, double OutrasDespesas);

    // One line of a printed form, as the order item holds it.
    struct TLinhaRateio {
        int IdItem = 0;
        double Quantidade = 0;
        double PrecoUnit = 0;
        double DescontoUnit = 0;  // the item's own unit discount
    };
    // The header amounts of a run over several printed forms.
    struct TDespesasCabecalho {
        double Frete = 0;
        double Seguro = 0;
        double OutrasDespesas = 0;
        double DescontoVlr = 0;
        double DescontoPerc = 0;
    };
    // The line's value net of its own and the header's percentage discount.
    static double FValorLiquidoLinha(const TLinhaRateio& Linha, double DescontoPerc);
    // Writes the share of each stored line of the invoice in the header
    // amounts: the lines of the run's first invoice share them by their
    // net value over that invoice's (TotalPrimeiraNota); on the later
    // invoices the share is 0 and no header amount is apportioned.
    void PGravaRateioLinhas(const QString& NumNF, const QString& Serie, const QList<TLinhaRateio>& Linhas,
                            bool PrimeiraNota, double TotalPrimeiraNota, const TDespesasCabecalho& Despesas);

private:
    TMotorFatura& m_;
};
