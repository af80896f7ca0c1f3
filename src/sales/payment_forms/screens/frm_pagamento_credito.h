#pragma once

#include "core/screens/frm_basico.h"

#include <memory>

class QLabel;
class QPushButton;
class QTableView;
class TColCreditos;
class TNumEdit;
class TPagamentoCredito;

// "Crédito": the cashier marks which of the customer's open credits pay the
// value still open, each taking what its balance allows. "F4 - &Ok" hands
// the amounts to the credits; "F5 - &Cancelar", Esc or the close box leave
// them as they were.
class TfrmPagamentoCredito : public TFrmBasico {
    Q_OBJECT
public:
    // Raises "Erro ao criar formulário de crédito.\r" + the cause when the
    // credits cannot be loaded.
    TfrmPagamentoCredito(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente, double Valor,
                         QWidget* Pai = nullptr);
    ~TfrmPagamentoCredito() override;

    // The dialog as the payment-forms screen opens it: the credits with the
    // amounts chosen, or nullptr when cancelled.
    static std::unique_ptr<TColCreditos> Executar(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& CodCliente, double Valor);
    static void Registrar();

    TPagamentoCredito& Motor() const { return *motor_; }

    void dbgCreditosDblClick();
    void btnOkClick();

    QTableView* dbgCreditos;
    QLabel* lblSaldo;
    TNumEdit* VlrSelecionado;
    TNumEdit* vlrRestante;
    QPushButton* btnOk;
    QPushButton* btnCancelar;

protected:
    bool TeclaF4(int& Tecla) override;
    bool TeclaF5(int& Tecla) override;
    bool TeclaEnter(int& Tecla) override;
    bool FormKeyDown(QKeyEvent* Evento) override;
    void showEvent(QShowEvent* Evento) override;

private:
    void atualizarValores();

    std::unique_ptr<TPagamentoCredito> motor_;
};
