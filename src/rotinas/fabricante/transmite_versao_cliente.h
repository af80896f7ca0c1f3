#pragma once

#include <QString>

class TSQLConnection;

// The version report: tells the maker's version service which version of
// which program runs on which machine of which client (SincronizaVersao).
// Sent once per run, in the background, to the installation's
// EnderecoServicoVersoes (none: nothing is sent), through PARALOGIN's proxy.
// Nothing of its outcome reaches the user; a failure is written to the log.
class TTransmiteVersaoCliente {
public:
    // Reads PARALOGIN (raises when it has no row) and starts the report; the
    // second call of a run sends nothing.
    static void Transmitir(TSQLConnection* Conexao, const QString& CodCliente, const QString& Versao,
                           const QString& Sistema);

    // Lets the next Transmitir send again (tests).
    static void destruirInstancia();

    // The computer's name as reported: upper case; "ERRO NA CAPTURA DA
    // MAQUINA" when it cannot be had in at most 30 characters.
    static QString NomeMaquina();

    static const char* NomeClasse() { return "TTransmiteVersaoCliente"; }
};
