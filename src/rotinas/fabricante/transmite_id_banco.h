#pragma once

#include <QString>

class TSQLConnection;

// The database-identity report: tells the maker's version service which
// database the client uses (SincronizaIdBd). Sent once per run, in the
// background, like the version report (see TTransmiteVersaoCliente).
class TTransmiteIdBanco {
public:
    // Data is the identity row's date as "dd/mm/yyyy". Reads PARALOGIN
    // (raises when it has no row) and starts the report; the second call of
    // a run sends nothing.
    static void Transmitir(TSQLConnection* Conexao, const QString& Data, const QString& CodCliente,
                           const QString& IdBanco);

    // Lets the next Transmitir send again (tests).
    static void destruirInstancia();

    static const char* NomeClasse() { return "TTransmiteIdBanco"; }
};
