#pragma once

#include <QString>

class TSQLConnection;

// Whether the installation runs the client/server data integration (the
// offline mode) and this machine's part in it, read from PARAWEB. The
// program-wide offline flag itself lives in modoOffline (the login sets it).
class TTratamentoOffline {
public:
    explicit TTratamentoOffline(TSQLConnection* Conexao);

    // True when the integration is in use: PARAWEB can be read and its
    // web-service integration (UTILIZAINTEGWEBSERVICE "S"), which replaces
    // it, is not switched on. False without PARAWEB.
    bool UtilizaOffline();
    // True when PARAWEB.ClienteServidor is "SERVIDOR".
    bool EhServidor();
    // True when PARAWEB's column Campo holds "S"; any failure (no table, no
    // such column, a name that is not a plain column name) gives False.
    static bool LerParametroWeb(TSQLConnection* Conexao, const QString& Campo);
    // True when the machine Codigo is one of the integrated ones (IGFMAQUINA).
    bool MaquinaIntegrada(const QString& Codigo);
    // True when PARAWEB has CADASTROFILIAISCENTRALIZADOR and it holds 1.
    bool CadastroFiliaisCentralizado();

    static bool GetModoOffline();
    static void SetModoOffline(bool Valor);

private:
    TSQLConnection* conexao_;
};
