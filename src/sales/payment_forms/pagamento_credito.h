#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <memory>

class TClientDataSet;
class TColCreditos;
class TSQLConnection;

// Paying part of a document with the customer's open credits: the credits
// are listed one row each (Marcador, Filial, TipoDocto, Documento, Valor,
// ValorAproveitado, ValorDisponivel, ValorReservado, Index) and the cashier
// marks the ones that pay, in order; each marked credit takes the smaller of
// its balance and what is still open. Confirming writes the amounts into the
// credits' ValorUtilizar; nothing goes to the database.
class TPagamentoCredito {
public:
    // Loads the customer's credits of the branch (of every branch when the
    // installation uses them all) on Conexao (not owned) and lists them, none
    // marked, the cursor on the first. Failures are raised as "Erro ao criar
    // formulário de crédito.\r" + the cause (a failure while listing as
    // "Erro ao popular grid de Créditos.\r" + its cause, within it).
    TPagamentoCredito(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente, double Valor);
    ~TPagamentoCredito();
    TPagamentoCredito(const TPagamentoCredito&) = delete;
    TPagamentoCredito& operator=(const TPagamentoCredito&) = delete;

    TClientDataSet& cdsCreditos() const { return *grade_; }
    double ValorPagar() const { return valorPagar_; }
    double TotalSelecionado() const { return totalSelecionado_; }
    double SaldoRestante() const { return saldoRestante_; }

    // Marks or unmarks the current row. A row is marked only while some value
    // is still open; false (nothing changed) otherwise.
    bool MarcarCredito();

    // Hands the marked rows' amounts to their credits (an unmarked credit
    // gets 0 back). False, nothing changed, when nothing is selected.
    bool Confirmar();

    // The credits as loaded (ValorUtilizar set by Confirmar); the list goes
    // to the caller. Empty when the customer has none.
    std::unique_ptr<TColCreditos> RetirarCreditos();

private:
    void popularGrade();

    std::unique_ptr<TColCreditos> creditos_;
    std::unique_ptr<TClientDataSet> grade_;
    double valorPagar_ = 0;
    double totalSelecionado_ = 0;
    double saldoRestante_ = 0;
};

// The credit payment as the payment-forms screen opens it: the customer's
// credits for Valor on Conexao; the credits with the amounts chosen, or
// nullptr when the cashier cancels. Raises the creation failure. The screens
// register it at start-up.
struct TDialogoPagamentoCredito
    : FuncaoRegistrada<std::unique_ptr<TColCreditos>(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                     const QString& CodCliente, double Valor)> {};
