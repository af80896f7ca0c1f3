#pragma once

#include <QString>

class TMotorDigEmNf;

// The value of a stored document as its invoice will show it: its live
// items after their discounts, the header discount, other expenses,
// insurance, freight by freight type and, when asked, the IPI. For an
// import (a header CFOP starting with "3") with the import base switched on
// (PARANF.CalcBaseICMSImportacao 1, 3 or 4), each item also carries its
// import tax.
class TValorDocumentoDigEmNf {
public:
    explicit TValorDocumentoDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // TipoFrete is the 1-based index of the freight-type choice as text
    // (empty: none chosen); CasasDecimais 0 lets PARAFAT.DecimaisPrecosProduto
    // decide (5 when that is 0 too).
    double PII_CalculaValorPedidoQ(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                   bool AplicaDescontoCab, double DescontoPerc, double DescontoVlr, double Frete,
                                   double DescontoAdicional, double OutrasDespesas, double Seguro,
                                   const QString& TipoFrete, int CasasDecimais, bool SomaIPI);
    // The import tax of the typed product on the form's document; 0 when the
    // document imports nothing or the base is switched off.
    double FValorBaseImportacaoItem();

private:
    struct Totais;
    Totais FValorPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido, int Casas);
    Totais FValorPedidoImportacao(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                  int Casas);
    bool baseImportacao();
    bool devolucaoCompra(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);

    TMotorDigEmNf& m_;
};
