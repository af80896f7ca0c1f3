#pragma once

#include <QString>

class TCampoMemoria;

// Carries the display handler of the numeric fields of the search grids; one
// instance for the whole run (Instancia), created by the start-up of the
// routine library.
class TPesquisa {
public:
    static TPesquisa* Instancia();

    // Text := the field's value as a number written with the field's
    // EditMask as pattern ("##0.00"). DisplayText is not looked at: the same
    // text is shown and edited.
    void FormataCampo(TCampoMemoria& Sender, QString& Text, bool DisplayText);

private:
    TPesquisa() = default;
};

// Start-up of the routine library, once per process before any screen: the
// TPesquisa instance, and the Brazilian locale as the default of the whole
// program, so dates show as dd/mm/yyyy whatever the machine's regional
// settings say (and go on doing so if the machine's settings change).
void PIniciaRotinas();
