#pragma once

#include "model/pagamentos/formas/planosfinanc_dao.h"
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

    // --- the plans, the coefficients and the installments
    // cdsPlanos: every plan of every company; the plan lookup lists those
    // of the company typed.
    void AbrirPlanos();
    void PFiltraPlanos();
    // The plan of the company, form and plan on screen, if any.
    const TPlanoFinanciamento* PlanoAtual() const;
    void PRecalculaFinanciamento();
    bool PCarregaPlanoFinanciamento();
    void PCalculaFinanciamento();
    double FCalculaMensalidade();
    // The coefficient of the selected item: Z over Y over X, 0 for none.
    double FCoeficienteSelecionado() const;
    void PCalculaRetencao();
    // The rate (%) of the coefficient rule and the retention it gives.
    double FTaxaRetencaoPorCoeficiente() const;
    double FRetencaoPorCoeficiente() const;
    double FSimulaRetencaoParcelas();
    // "MENOS15" .. "00" .. "MAIS150" of the selected item; empty for none.
    QString FNomeCoeficiente() const;
    void PSelecionaCoeficiente(const QString& Nome);
    void PCarregaFinanciamento(const TFormaFinanciamento& Financiamento);
    void PLimpaFinanciamento();
    bool FValidaValorFinanciar();

    // --- the tab's events
    // A group ("rgCoeficientesX", "Y", "Z") got an item: the other groups
    // lose theirs and the installments are recalculated. Under the
    // coefficient retention rule a coefficient whose product with the
    // plan's payments is below 1 would give a negative retention: it is
    // refused and the former choice comes back.
    void rgCoeficientesClick(const QString& Grupo);
    // A coefficient group entered (last key Enter or none, Shift not held
    // alone) while the screen's active control is still its OK: the group of
    // the coefficient page on display takes its first item when it had none.
    // True when the focus is to move on.
    bool PSelecionaPrimeiroCoeficiente(int UltimaTecla, bool SoShift);
    void ChSeguroClick();
    // TotalFinanc := VlrFinanciar + Tac + TacLoja.
    void PAtualizaTotalFinanc();
    // TotalParc := (EntradaF + NumParc) x Mensalidade.
    void PAtualizaTotalParc();
    void btnLimparFinanciamentoClick();
    bool SeguroCarregado() const { return FSeguroCarregado; }

    // The 34 coefficient items: group, item, day offset.
    struct TItemCoeficiente {
        QString Grupo;
        int Item;
        int Dias;
    };
    static const QList<TItemCoeficiente>& ItensCoeficientes();
    // "CoeficienteMenos15", "Coeficiente00", "CoeficienteMais5" ...
    static QString TextoCoeficiente(int Dias);
    static QString NomeCoeficiente(int Dias);

private:
    void recusa(const QString& Mensagem);
    int indiceForma() const;
    double valor(const QString& Controle) const;
    bool coeficienteRecusado();
    void lembraCoeficiente();

    TMotorFormaPagamento& m_;
    QList<TConsultasFormasPagamento::TFinanceira> financeiras_;
    QList<TPlanoFinanciamento> planos_;
    bool FSeguroCarregado = false;
    QString coeficienteAnterior_;
};
