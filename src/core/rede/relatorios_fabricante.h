#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>

class TSQLConnection;

// The reports the installation sends to the maker after a login: the
// database identity and the program version that runs here. The threads that
// send them live in a higher layer and register themselves at start-up; the
// login only asks for them to start and never waits. Without a registered
// sender a report is simply not sent.
namespace relatoriosFabricante {

// Data is the identity row's date as "dd/mm/yyyy".
struct RelatorioIdBanco
    : FuncaoRegistrada<void(TSQLConnection* Conexao, const QString& Data, const QString& IdBanco,
                            const QString& CodCliente)> {};
struct RelatorioVersao
    : FuncaoRegistrada<void(TSQLConnection* Conexao, const QString& CodCliente, const QString& Sistema,
                            const QString& Versao)> {};


// Start the report through the registered sender (which must return at once).
// True when a sender was there to start.
bool iniciarRelatorioIdBanco(TSQLConnection* Conexao, const QString& Data, const QString& IdBanco,
                             const QString& CodCliente);
bool iniciarRelatorioVersao(TSQLConnection* Conexao, const QString& CodCliente, const QString& Sistema,
                            const QString& Versao);

}  // namespace relatoriosFabricante
