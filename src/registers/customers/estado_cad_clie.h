#pragma once

#include <QString>

// What the customer register's checks share of the screen's state: the mode
// letter and the last key (the form's key handlers keep it; a field left
// with Tab is known by it). The topic classes keep the rest of their own.
struct TEstadoCadClie {
    // "" idle, "I" inclusion, "A" alteration, "E" exclusion, "C"
    // consultation, "P" search.
    QString Opcao;
    // The virtual-key code of the last key pressed, 0 once it is released.
    int UltimaTecla = 0;
};
