#pragma once

#include <QString>

// The program-wide values the main window sets while it starts: the title
// and base year of the system, the integration switch and the decimal
// places and display masks of quantities and values that the older screens
// format their numbers with. The version, the system code and the
// registered company name live with the login values (valores_login.h).
struct TValoresSistema {
    QString TituloSistema;          // "Sistema de Pedidos - <versão>"
    int AnoBaseSistema = 0;         // the registration settings' base year
    QString OrdemSistema;           // "1" for this program
    bool UsaIntegracao = false;     // the registration settings' integration mark is "S"
    bool ManterSelecaoVarCorel = false;
    // From the order settings when they have them; otherwise left as they were
    // (0 and empty at start).
    int CasasDecimaisQuantidade = 0;
    int CasasDecimaisValor = 0;
    QString MascaraQuantidade;      // "0.000" for three places, "0" for none
    QString MascaraValor;
};

// The process-wide values. Single-threaded use: set and read on the main
// thread.
TValoresSistema& ValoresSistema();

// The display mask of a number of decimal places: "0." followed by that
// many zeros, "0" for none.
QString MascaraCasasDecimais(int Casas);
