#pragma once

#include "sales/payment_forms/consultas_formas_pagamento.h"

#include <QList>
#include <QString>

class TFormaFinanciamento;
class TFormaPagamentoMovanta;
class TMotorFormaPagamento;

// "Fi&nanciamento F10": one financing through a finance company, its form
// (carnê, cheque, card), the amount financed and its installments.
class TFinanciamentoFormaPagamento {
public:
    explicit TFinanciamentoFormaPagamento(TMotorFormaPagamento& Motor) : m_(Motor) {}

    // cdsFinanceira: every company, or those whose term is a financing sale.
    void AbrirFinanceiras(bool Todas);
    const QList<TConsultasFormasPagamento::TFinanceira>& Financeiras() const { return financeiras_; }

    void Carregar(const TFormaPagamentoMovanta& Forma);
    // Only with a finance company: the financing of the composite set from
    // the tab.
    void Devolver(TFormaPagamentoMovanta& Forma) const;
    // The financing's company, plan and form text cleared, its money, date
    // and count fields zero.
    static void PLimpa(TFormaFinanciamento& Financiamento);

    double VlrFinanciar() const;
    // The company code, when typed, padded to 2 and known; the order's sale
    // type may restrict the company's payment term.
    bool FValidaFinanceira();

private:
    void recusa(const QString& Mensagem);

    TMotorFormaPagamento& m_;
    QList<TConsultasFormasPagamento::TFinanceira> financeiras_;
};
