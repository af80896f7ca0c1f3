#pragma once

#include "core/db/condicao_sql.h"

#include <memory>

class TParanf;
class TParapdv;
class TParatlm;

// The invoice, order and point-of-sale parameter rows (PARANF, PARATLM,
// PARAPDV) read and saved for the parameter screens. Each call uses its
// table's DAO on the main business connection; the rows returned belong to
// the caller. Failures are raised again behind the table's fixed text.
class TParaNfController {
public:
    static TParaNfController* get();
    // The PARANF row of the filter (nullptr when none). Raises "Falha ao
    // retornar dados da tabela \"ParaNf\" [Controller]. " and the cause.
    std::unique_ptr<TParanf> Busca(const TCondicaoSQL& Filtro = {});
    // Raises "Falha ao gravar dados na tabela \"ParaNf\" [Controller]. " and
    // the cause.
    bool Grava(const TParanf& Registro);
};

class TParaTlmController {
public:
    static TParaTlmController* get();
    std::unique_ptr<TParatlm> Busca();
    bool Grava(const TParatlm& Registro);
};

class TParaPdvController {
public:
    static TParaPdvController* get();
    std::unique_ptr<TParapdv> Busca();
    bool Grava(const TParapdv& Registro);
};
