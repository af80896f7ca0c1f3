#pragma once

#include "core/db/dao_tabela.h"
#include "model/produto/cadastro/produtodetalhe.h"

#include <QStringList>
#include <memory>

class TCustomConnection;

// Reads PRODUTODETALHE on the connection given (not owned). Database errors
// reach the caller unchanged; a product without a detail row is no error.
class TProdutodetalheDao : public db::TDaoModelo<TProdutodetalhe> {
public:
    explicit TProdutodetalheDao(TCustomConnection* Conexao);

    // The detail row of the product, or nullptr when it has none. Inside a
    // run (an open TCacheExecucao) the row is read once for the run and each
    // caller gets a copy.
    std::unique_ptr<TProdutodetalhe> RetornaProdutodetalhe(const QString& CodProd);
    // Inside a run, reads the detail rows of these products in a statement
    // for every hundred and keeps them for the run, so that reading each
    // product's row runs no statement; nothing outside a run.
    void PreCarregar(const QStringList& CodProds);
};
