#pragma once

#include "sales/payment_forms/consultas_formas_pagamento.h"

#include <QList>
#include <QPair>
#include <QString>

class TMotorPDVEnc;

// The page "Depósito em Conta" (`TabDeposito`): bank, agency, account,
// document, value and history of a deposit; the closing writes its bank
// row. Confirming counts the value once in `ValorPago`; confirming again
// replaces it.
class TDepositoPDVEnc {
public:
    explicit TDepositoPDVEnc(TMotorPDVEnc& Motor);
    ~TDepositoPDVEnc();

    // F11: the page opened when the movement type of deposits is set up
    // and something is left to pay.
    void BtDepositoClick();
    void TabDepositoShow();

    // The bank, agency and account: each edit's check (true = the field
    // is acceptable), its exit (the check only when left with Enter) and
    // what typing in it does to the lists below it.
    void CodBancoDepChange();
    void CodBancoDepExit();
    bool CodBancoDepExit2();
    void CodAgenDepChange();
    void CodAgenDepExit();
    bool CodAgenDepExit2();
    void ContaDepExit();
    bool ContaDepExit2();

    // The lookups: entering one with Enter over an empty code drops its
    // list down (true: drop it down); dropping the agency or account list
    // down narrows it to the bank (and agency) typed; an item chosen is
    // copied into the code edit.
    bool MostraBancoDepEnter();
    void MostraBancoDepClick();
    bool MostraAgenciaDepEnter();
    void MostraAgenciaDepDropDown();
    void MostraAgenciaDepClick();
    bool MostraContaDepEnter();
    void MostraContaDepDropDown();
    void MostraContaDepClick();

    void NumDocExit();
    bool NumDocExit2();
    void ValorDepositoExit();
    bool ValorDepositoExit2();

    void BtOkDepositoClick();
    void BtCancelarDepositoClick();

    // What the bank row of the closing takes from the chosen account and
    // from the movement type of deposits.
    struct TConta {
        QString CodEmpresa, ContaRedu, DC;
    };
    TConta ContaEscolhida() const;
    // The screen's clearing and closing.
    void Limpar();

private:
    void carregar();
    bool alerta(const QString& Mensagem, const QString& Controle, bool Limpar);
    bool okComFoco() const;
    QString texto(const char* Controle) const;
    void filtrarAgencias(bool PeloBanco);
    void filtrarContas(bool PelaAgencia);

    TMotorPDVEnc& m_;
    bool carregado_ = false;
    // The banks, agencies and accounts the lookups offer, read when the
    // page is first used.
    TConsultasFormasPagamento::TLista bancos_;
    QList<TConsultasFormasPagamento::TAgencia> agencias_;
    QList<TConsultasFormasPagamento::TConta> contas_;
};
