#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/searches/pesquisas_faturamento_bo.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TFreCliente;
class TRadioGroup;

// "Pesquisa de Pedidos": the conditions of the entry form's order search
// (period, billed or not, customer, part of the invoice number); the found
// orders are listed and the clerk picks the one to work on with a double
// click or Enter.
class TDataPesq : public TDialogoTeclas {
    Q_OBJECT
public:
    explicit TDataPesq(QWidget* Dono = nullptr);

    // Shows it modally: true with the branch and number of the order picked,
    // false when the search was cancelled or ended without a choice.
    static bool Executar(QString& CodEmpresa, QString& CodPedido);

    QLineEdit* DataIni;
    QLineEdit* DataFim;
    TRadioGroup* rgPedidos;
    TFreCliente* frameCliente;
    QLineEdit* edtNumNf;
    QPushButton* btnLimpar;
    QPushButton* btnCancelar;
    QPushButton* btnOK;
    QTableWidget* GridPedidoC;
    QLabel* lblStatus;

    bool Cancelado = false;
    bool Pesquisando = false;

    // The order picked in the list.
    const TDataPesqBO::TPedidoPesquisado* Escolhido() const;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;
    bool eventFilter(QObject* Objeto, QEvent* Evento) override;

private:
    bool verificaData(QLineEdit* Data);
    void btnLimparClick();
    void btnCancelarClick();
    void btnOKClick();
    void escolhe();

    QList<TDataPesqBO::TPedidoPesquisado> pedidos_;
    int escolhido_ = -1;
    quint16 ultimaTecla_ = 0;
};
