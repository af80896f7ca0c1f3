#pragma once

#include "invoicing/dialogs/customer/dados_cli_avulso_bo.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Dados do Cliente Avulso" of the several-orders screen: edits a copy of
// the walk-in recipient handed in, optionally filled from a registered
// customer; the edited copy is handed back on OK only.
class TFDadosCliAvulso : public QDialog {
    Q_OBJECT
public:
    explicit TFDadosCliAvulso(QWidget* Dono = nullptr);
    ~TFDadosCliAvulso() override;

    // Shows the dialog over Entrada: Saida is the edited record after OK,
    // Entrada otherwise. True after OK.
    bool Exibir(const TClienteAvulso& Entrada, TClienteAvulso& Saida);

    QLineEdit* Codigo;
    QLineEdit* Nome;
    QLineEdit* Endereco;
    QLineEdit* Numero;
    QLineEdit* Bairro;
    QLineEdit* Telefone;
    QLineEdit* Estado;
    QLineEdit* CodCidade;
    QComboBox* MostraCidade;
    QLineEdit* Cep;
    QLineEdit* CodTipoPes;
    QComboBox* MostraTipoPes;
    QLineEdit* CGCCPF;
    QLineEdit* InscEst;
    QPushButton* BtOk;
    QPushButton* BtLimpar;
    QPushButton* BtSair;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void escreve(const TClienteAvulso& Dados);
    TClienteAvulso le() const;
    void carregaCidades();
    void limpa();
    void confirma();

    std::unique_ptr<TDadosCliAvulsoBO> bo_;
    TClienteAvulso trabalho_;
    bool ficar_ = false;
};
