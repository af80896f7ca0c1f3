#pragma once

#include <QString>

class TSQLConnection;

// Whether the installation runs the client/server data integration (the
// offline mode) and this machine's part in it, read from the integration
// parameters through the parameters facade on the connection given. The
// program-wide offline flag itself lives in modoOffline (the login sets it).
class TTratamentoOffline {
public:
    explicit TTratamentoOffline(TSQLConnection* Conexao);

    // True when the integration is in use: its parameters can be read and
    // the web-service integration (UTILIZAINTEGWEBSERVICE "S"), which
    // replaces it, is not switched on. False without the parameters table.
    bool UtilizaOffline();
    // True when the integration parameters' ClienteServidor is "SERVIDOR".
    bool EhServidor();
    // True when the integration parameters' column Campo holds "S"; any
    // failure (no table, no such column, a name of no column) gives False.
    static bool LerParametroWeb(TSQLConnection* Conexao, const QString& Campo);
    // True when the machine Codigo is one of the integrated ones (IGFMAQUINA).
    bool MaquinaIntegrada(const QString& Codigo);
    // True when the integration parameters have CADASTROFILIAISCENTRALIZADOR
    // and it holds 1.
    bool CadastroFiliaisCentralizado();

    static bool GetModoOffline();
    static void SetModoOffline(bool Valor);

private:
    TSQLConnection* conexao_;
};
