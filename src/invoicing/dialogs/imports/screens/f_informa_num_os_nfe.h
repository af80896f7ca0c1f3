#pragma once

#include "core/screens/dialogo_teclas.h"
#include "invoicing/dialogs/imports/dav_porto_seguro.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class TSQLConnection;

// "Importar OS": the clerk types the number of a service order of the
// insurer's workshop network; the order is fetched and checked before the
// caller imports it.
class TFInformaNumOsNFe : public TDialogoTeclas {
    Q_OBJECT
public:
    explicit TFInformaNumOsNFe(TSQLConnection* Conexao, QWidget* Dono = nullptr);

    // Shows the dialog modally, fetches and checks; the verified order, or
    // none when the clerk cancelled or anything failed (the clerk has been
    // told why).
    std::optional<PortoCAPS::buscarDAV> FBuscarOS();

    QLabel* Label1;
    QLineEdit* EdtNumOs;
    QPushButton* BtOk;
    QPushButton* BtCancelar;

protected:
    void showEvent(QShowEvent* Evento) override;
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void BtOkClick();

    TSQLConnection* conexao_;
};
