#pragma once

#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QList>
#include <QString>

class TClientDataSet;
class TSQLQuery;
class TStoredProc;

// Money and account calculations that the order, billing, payables and
// chart-of-accounts screens share. Database and conversion errors reach the
// caller unless a routine says otherwise; none of them begins or ends a
// transaction.

// The total of an order from its live items (PEDIDOI), read through Query
// (its text is replaced). The running total is rounded after every item
// to Decimais places (0: the billing settings' price places, else 5); the
// items of a fiscal coupon (TipoPedido "56") to 2 places, cut when the
// coupon was truncated. With AplicaDesconto the percentage (cut to cents)
// and the values are taken off; insurance, other expenses and, for the
// freight kinds "2", "3", "5" and none, the freight are added. The items'
// IPI is not part of the total, whatever SomaIPI says.
double FCalculaTotalPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           TSQLQuery& Query, bool AplicaDesconto, double DescontoPerc, double DescontoVlr,
                           double Frete, double DescontoExtra, double OutrasDespesas, double Seguro,
                           const QString& TipoFrete, int Decimais, bool SomaIPI);

// One installment typed by hand: due date "dd/mm/yyyy" and value.
struct TParcelaDigitada {
    QString Vencimento;
    double Valor = 0;
};

// The installments of a payable, appended to Parcelas (fields CodDocto,
// Dt_Vencimento, ValorDocto) with the codes CodDoctoBase-A, -B, ... and the
// net value Total - Deducao spread over them, the last one taking the
// cents left over:
// - the payment term's equal installments, when it has NumParcelas and the
//   first typed installment is 0;
// - otherwise, with CodPrazo, the term's days and percentages;
// - otherwise the typed installments up to the first one of 0 or less.
// CondPag is the caller's CONDPAG data set: its current row is the term when
// CodPrazo is empty; a given CodPrazo is looked up on its connection, and
// an unknown one is warned about and generates nothing.
void PGeraParcelasPagar(TSQLQuery& CondPag, TClientDataSet& Parcelas, const QList<TParcelaDigitada>& Digitadas,
                        const QString& CodPrazo, const QString& DataEmissao, double Total, double Deducao,
                        const QString& CodDoctoBase);

// Interest and fine of a bill Dias days late: nothing within the grace
// days; compound interest for Tipo "C", simple otherwise, at TaxaMensal
// percent a month; the fine PercMulta percent once a day is late.
void PCalculaJurosMulta(const QString& Tipo, RegJuros& Resultado, double Valor, double TaxaMensal, double Dias,
                        double DiasCarencia, double PercMulta);

// Display texts of bill situations and movement types (fixed widths); an
// unknown code gives "Indefinido ???" (situations: Result unchanged).
void FDescricaoSituacaoDocumento(const QString& Tipo, const QString& Situacao, QString& Result);
void FDescricaoMovimentoPagar(const QString& Tipo, QString& Result);
void FDescricaoMovimentoReceber(const QString& Tipo, QString& Result);
// "C", "D" or a blank: how a receivables movement type moves the balance.
void FNaturezaMovimentoReceber(const QString& Tipo, QString& Result);

// The balance on Data (dd/mm/yyyy) of the accounts whose analytic code
// starts as Conta (its "#" placeholders dropped), over the branch range,
// through the caller's procedure component for CALC_SALDO_ATUAL_CONTABIL.
// A Data that is no date gives 0 without touching the database.
double FSaldoContaContabil(TStoredProc& Proc, const QString& CodEmpresaIni, const QString& CodEmpresaFim,
                           const QString& Data, const QString& Conta);
// The same on the day before Data.
double FSaldoContaDiaAnterior(TStoredProc& Proc, const QString& CodEmpresaIni, const QString& CodEmpresaFim,
                              const QString& Data, const QString& Conta);

// The chart-of-accounts mask (the login's MascaraContabil) applied to codes.
// The start of Conta that covers its first Nivel levels, followed by "%"
// (a LIKE pattern of the accounts under it).
void FPrefixoContaNivel(const QString& Conta, int Nivel, QString& Result);
// The digits of Conta placed into the mask, "#" where they run out.
void FFormataContaMascara(const QString& Conta, QString& Result);
// The level of an analytic code: 1 plus the separators after the first.
int FGrauConta(const QString& Conta);
// The mask as an empty masked edit shows it: blanks and its dots.
void FMascaraContaVazia(QString& Result);
