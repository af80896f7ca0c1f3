#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/precos/produtodescontoatacado.h"

#include <memory>

class TCustomConnection;

// Reads the wholesale discount rules (PRODUTODESCONTOATACADO) on the
// connection given (not owned). Database errors come as "Não foi possível
// retornar o registro da tabela PRODUTODESCONTOATACADO. " and their text.
class TProdutodescontoatacadoDAO : public db::TDaoModelo<TProdutodescontoatacado> {
public:
    explicit TProdutodescontoatacadoDAO(TCustomConnection* Conexao);

    // The rule of the product and grade (of that branch when PorEmpresa;
    // of whichever branch comes first otherwise), or nullptr.
    std::unique_ptr<TProdutodescontoatacado> RetornaDescontoAtacado(const QString& CodProd, const QString& CodGrade,
                                                                    const QString& CodEmpresa, bool PorEmpresa);
};
