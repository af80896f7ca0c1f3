#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/ecom_produto_pai.h"

#include <QString>
#include <memory>

class TCustomConnection;

// ECOM_PRODUTO_PAI, its one writer, on the connection given (not owned), in
// whatever transaction the connection holds: the caller starts and ends it.
// Every value is bound.
class TEcom_produto_paiDao : public db::TDaoModelo<TRegistroEcom_produto_pai> {
public:
    explicit TEcom_produto_paiDao(TCustomConnection* Conexao);

    // The product's row as a new record, or nullptr. Database errors reach
    // the caller unchanged.
    std::unique_ptr<TRegistroEcom_produto_pai> Retornar(const QString& Codprod_kxe);
    // Write the record's row (a new one, or the one of its code); true.
    // A failure raises "Ocorreu um erro ao tentar inserir (atualizar) os
    // dados da TEcom_produto_paiDao.", the code and the cause; a database
    // error keeps its codes.
    bool Inserir(const TRegistroEcom_produto_pai& Registro);
    bool Atualizar(const TRegistroEcom_produto_pai& Registro);

    // Retornar through a DAO made for the one call.
    static std::unique_ptr<TRegistroEcom_produto_pai> RetornaPai(TCustomConnection* Conexao,
                                                                 const QString& Codprod_kxe);
};
