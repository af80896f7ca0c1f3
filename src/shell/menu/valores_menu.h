#pragma once

#include <QString>

// Values the menu hands to the several-orders invoicing screen: when the
// screen is opened from "&Emitir Nota Fiscal" it offers only the two
// operations of the local-order parameters and clears the flag when it closes.
struct TValoresMenu {
    bool NFVariosPedidosPeloMenu = false;
    QString CodOperNFDentro;
    QString CodOperNFFora;
};

// The program's one set; main thread only.
TValoresMenu& ValoresMenu();
