#pragma once

#include "core/db/generic_dao.h"

class TAuditoria;

// The audit rows of cancelled sales documents (AUDITORIA): every column of
// the model is written, in the caller's transaction.
class TAuditoriaDAO : public TGenericDAO {
public:
    explicit TAuditoriaDAO(TSQLConnection* Conexao);

    bool Inserir(const TAuditoria& Auditoria);
};
