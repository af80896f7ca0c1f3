#pragma once

#include "core/db/generic_dao.h"
#include "registers/operations/cfop_tipooper_tipoproduto.h"

#include <memory>

// The one writer of CFOP_TIPOOPER_TIPOPRODUTO, on the caller's connection
// (not owned) and in whatever transaction it runs. Conditions carry their
// values as parameters. Failures are raised with the generic DAO's texts.
class TCFOPTpOperacaoTpProdutoDao : public TGenericDAO {
public:
    explicit TCFOPTpOperacaoTpProdutoDao(TSQLConnection* Conexao);

    bool Excluir(const TCondicaoSQL& Where);
    // The rows that match in the condition's order; nullptr when none does.
    std::unique_ptr<TColCFOPTpOperacaoTpProduto> RetornarLista(const TCondicaoSQL& Where);
    // UPDATE OR INSERT of the item matching its operation and product type.
    bool Gravar(const TCFOPTpOperacaoTpProduto& Item);
    // Gravar of every item in order.
    bool GravarLista(const TColCFOPTpOperacaoTpProduto& Lista);
};
