#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/codigos/situacoes/csosn.h"

#include <memory>

class TCustomConnection;

// Reads the Simples Nacional codes, CSOSN, on the connection given (not
// owned). Database errors reach the caller unchanged. The register's screens
// also call it TCSOSNDao: the same class over the same table.
class TCsosnDao : public db::TDaoModelo<TCsosn> {
public:
    explicit TCsosnDao(TCustomConnection* Conexao);

    // Every row, in the server's order; nullptr when the table is empty.
    std::unique_ptr<TColCsosn> RetornarLista();
    // The row of that code, or nullptr.
    std::unique_ptr<TCsosn> RetornarCsosn(const QString& Codcsosn);
    // Whether the code is registered, compared exactly: callers pad a typed
    // code to four digits first ("101" is not "0101").
    bool FExisteCsosn(const QString& Codcsosn);
    // The codes whose code or description (without case) holds the text,
    // trimmed, ordered by code; every code for an empty text. The text is a
    // bound value (its "%" and "_" match as LIKE wildcards do).
    std::unique_ptr<TColCsosn> Pesquisar(const QString& Texto);
};

using TCSOSNDao = TCsosnDao;
