#pragma once

#include "core/db/generic_dao.h"
#include "core/negocio/auditoria.h"

class TSQLConnection;

// The audit table through the generic DAO (AUDITORIA rows with every column
// of the model), for the tests that write audit rows.
class TAuditoriaDaoTeste : public TGenericDAO {
public:
    explicit TAuditoriaDaoTeste(TSQLConnection* c)
    {
        NomeTabela = QStringLiteral("AUDITORIA");
        Conexao = c;
        ClasseModelo = &TAuditoria::staticMetaObject;
    }
};
