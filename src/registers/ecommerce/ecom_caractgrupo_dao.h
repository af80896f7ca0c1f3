#pragma once

#include "core/db/sql_direto.h"

#include <QString>

class TCustomConnection;

// The characteristics product groups offer in the store (ECOM_CARACTGRUPO),
// read on the connection given (not owned). Every value is bound; database
// errors reach the caller with their codes.
class TEcom_caractgrupoDao {
public:
    explicit TEcom_caractgrupoDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The six columns of the characteristic; empty without it.
    db::TLinhaLida Carrega(const QString& CodCaracteGrupo);
    // The search over a group's active characteristics (code, name,
    // mandatory flag); the group goes in as the parameter PCodComp.
    static QString TextoPesquisaDoGrupo();

private:
    TCustomConnection* conexao_;
};
