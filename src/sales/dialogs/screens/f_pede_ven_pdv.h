#pragma once

#include "core/screens/controles_nomeados.h"
#include "core/screens/frm_basico.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TPedeVendedor;

// "Informe o Vendedor": the seller of an operation, by code or picked by
// name. The form closes only with an active seller's code in the box; only
// "OK" confirms it.
class TFPedeVenPdv : public TFrmBasico {
    Q_OBJECT
public:
    explicit TFPedeVenPdv(QWidget* Pai = nullptr);
    ~TFPedeVenPdv() override;

    // Shows the prompt modally with CodInicial in the box (when given);
    // Confirmado and CodVendedor tell what the clerk confirmed.
    static void PedeVendedor(bool& Confirmado, const QString& CodInicial, QString& CodVendedor);
    static void Registrar();

    bool Confirmado = false;
    QString CodVendedor;

    // The check of the typed code; false keeps the clerk on it.
    bool CodPedeVendExit2();
    void BtOKClick();

    QLineEdit* CodPedeVend;
    QComboBox* MostraPedeVend;
    QPushButton* BtOK;

public slots:
    // Every way of closing runs the closing rule: a blank or invalid code
    // keeps the form open.
    void reject() override;

protected:
    void showEvent(QShowEvent* Evento) override;

private:
    bool podeFechar();

    TControlesNomeados controles_;
    std::unique_ptr<TPedeVendedor> vendend_;
};
