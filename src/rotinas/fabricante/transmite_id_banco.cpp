/*
 * Sends the database-identity report through servicoVersoes::iniciar, with a flag of its own that
 * limits it to one start per run.
 */
#include "rotinas/fabricante/transmite_id_banco.h"

#include "rotinas/fabricante/servico_versoes.h"

namespace {
std::atomic<bool> g_idBancoEnviado{false};
}

void TTransmiteIdBanco::Transmitir(TSQLConnection* Conexao, const QString& Data, const QString& CodCliente,
                                   const QString& IdBanco)
{
    // The envelope keeps this order of parameters, which is not the order of Transmitir's own
    // arguments.
    servicoVersoes::iniciar(g_idBancoEnviado, Conexao, QStringLiteral("SincronizaIdBd"),
                            {{QStringLiteral("pData"), Data},
                             {QStringLiteral("pIdBanco"), IdBanco},
                             {QStringLiteral("pCodCliente"), CodCliente}},
                            NomeClasse());
}

void TTransmiteIdBanco::destruirInstancia()
{
    // A report already started still runs to its end.
    g_idBancoEnviado = false;
}
