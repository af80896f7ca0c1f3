#pragma once

#include "core/screens/frm_basico.h"
#include "finance/history/contas_credito.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "Configurações": the two cash accounts the customer credits move, each
// typed or chosen from its lookup of analytical accounts. Modal; the credit
// entry reads the accounts again when it closes.
class TFConfCredito : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFConfCredito(QWidget* Pai = nullptr);
    ~TFConfCredito() override;

    // The account typed in a field, without the mask's dots.
    QString Conta(QLineEdit* Campo) const;
    bool FValidaContaInclusao();
    bool FValidaContaExclusao();
    void FormShow();
    void BtOkClick();
    void BtCancelarClick();

    QLineEdit* ContaIncluiBaixaCredito;
    QLineEdit* ContaExcluiBaixaCredito;
    QComboBox* MostraContaIncluiBaixaCredito;
    QComboBox* MostraContaExcluiBaixaCredito;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

protected:
    bool TeclaEsc(int& Tecla) override;
    bool TeclaAcima(int& Tecla) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void campoMudou(QLineEdit* Campo, QComboBox* Lista);
    void listaEscolhida(QLineEdit* Campo, QComboBox* Lista);
    void focoMudou(QWidget* Antes, QWidget* Depois);
    bool valida(QLineEdit* Campo, bool Inclusao);

    TContasCredito contas_;
    QMetaObject::Connection foco_;
    bool tratandoFoco_ = false;  // a focus change of our own is being handled
    bool mostrado_ = false;
};
