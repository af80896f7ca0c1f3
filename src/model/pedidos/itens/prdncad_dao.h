#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/itens/prdncad.h"

#include <memory>

// The texts of unregistered products of order items (PRDNCAD), by the
// item's branch, order type, order code, product code and Id_Item. Writes
// answer true whatever the rows affected; their failures carry the DAO's
// prefix, reads let failures pass.
class TPrdncadDao : public db::TDaoModelo<TPrdncad> {
public:
    explicit TPrdncadDao(TCustomConnection* Conexao);

    std::unique_ptr<TPrdncad> RetornaPrdncad(const QString& Codempresa, const QString& Tipopedido,
                                             const QString& Codpedido, const QString& Codprod, int Id_Item);
    bool Inserir(TPrdncad& Prdncad);
    bool Atualizar(const TPrdncad& Prdncad);
    bool Excluir(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido,
                 const QString& Codprod, int Id_Item);
};
