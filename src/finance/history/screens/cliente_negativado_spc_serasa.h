#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TNegativacaoCliente;

// The credit-bureau block at the bottom of the customer history's
// "Histórico" page: whether the customer is registered as a bad payer, since
// when and when it was cleared, and "Baixar" for a user allowed to record the
// clearing.
class TClienteNegativadoSPCSerasa : public QWidget {
    Q_OBJECT
public:
    explicit TClienteNegativadoSPCSerasa(QWidget* Pai);
    ~TClienteNegativadoSPCSerasa() override;

    // Loads the customer of that code and shows it (nothing for an empty code
    // or a customer not found).
    void PCarregaNegativacao(const QString& CodCliente);
    // The "Baixar" button.
    void btnBaixarClick();

    QRadioButton* rbtNegativadoSPCSerasa;
    QLineEdit* mskDataNegativacao;
    QLineEdit* mskDataBaixa;
    QPushButton* btnBaixar;

private:
    void PMostraNegativacao();

    std::unique_ptr<TNegativacaoCliente> negativacao_;
};
