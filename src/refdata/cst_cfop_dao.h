#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/cst_cfop.h"

#include <memory>

class TCustomConnection;

// Reads and writes CST_CFOP on the connection given (not owned).
class TCst_cfopDao : public db::TDaoModelo<TCst_cfop> {
public:
    explicit TCst_cfopDao(TCustomConnection* Conexao);

    // The link of that CST and CFOP, or nullptr when they are not linked.
    std::unique_ptr<TCst_cfop> Busca(const QString& CST, const QString& CFOP);
    // Writes the link; true. Raises "Ocorreu um erro ao tentar inserir os
    // dados da TCst_cfopDao.\rMotivo: " and the reason.
    bool Insere(const TCst_cfop& Linha);
};

// Registers the CST_CFOP register as the links the shared routines use
// (core/negocio/vinculos_cst_cfop.h); called once at program start.
void RegistrarVinculosCSTCFOP();
