#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/vendedores/profissional.h"

#include <memory>

class TFiliaisDao;
class TVendedorDaoImpl;

// The professionals (PROFISSIONAL), read with their branch and seller.
// Nothing found is no error; failures reach the caller unchanged.
class TProfissionalDao : public db::TDaoModelo<TProfissional> {
public:
    explicit TProfissionalDao(TCustomConnection* Conexao);
    ~TProfissionalDao() override;

    // The professional of that code and branch, or nullptr. A blank branch
    // or seller code keeps the constructor's empty object, and so does a
    // seller without a branch for FilialVendedor.
    std::unique_ptr<TProfissional> RetornaProfissional(const QString& Codprof, const QString& Codempresa);

private:
    std::unique_ptr<TFiliaisDao> filiais_;
    std::unique_ptr<TVendedorDaoImpl> vendedores_;
};
