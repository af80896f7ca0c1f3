#pragma once

class TSQLQuery;

// The print set-up's statements, prepared on the caller's queries (opened
// by the set-up with its values).
class TConsultasImpressao {
public:
    // The report's settings of the system, menu option and local
    // configuration (parameters Sistema, OpcaoMenu, ConfigLocal).
    static void PreparaRelatorP(TSQLQuery& Query);
    // The standard report settings.
    static void PreparaRlPadrao(TSQLQuery& Query);
};
