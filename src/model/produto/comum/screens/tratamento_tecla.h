#pragma once

#include <Qt>

class QKeyEvent;
class QWidget;

// Whether a button click may act after a key: a letter that is the
// accelerator of one of the form's buttons, pressed without Alt, must not
// fire that button by itself.
class TTratamentoTecla {
public:
    // True when the shift state is exactly Alt; otherwise false when the
    // character(s) the key produces, upper-cased and preceded by "&", occur
    // in the caption of a button of the form; true for anything else and
    // for a key that produces no character.
    static bool FPermiteClique(const QKeyEvent& Tecla, const QWidget& Form);
    // Whether a value field that takes digits only refuses the key: a
    // character other than a digit, unless it comes from the keypad's
    // decimal key. Enter, Backspace and keys that type nothing pass.
    static bool FRecusaValor(const QKeyEvent& Tecla);
};
