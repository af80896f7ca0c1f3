#pragma once

#include "core/db/dao_tabela.h"
#include "model/estoque/movimento/item_baixar.h"

#include <QStringList>
#include <functional>
#include <memory>

class TCustomConnection;

// ITEMBAIXAR on the connection given (not owned), in whatever transaction
// the caller holds there. A database error reaches the caller with the
// generic DAO's wording for the table.
class TItemBaixarDAO : public db::TDaoModelo<TItemBaixar> {
public:
    explicit TItemBaixarDAO(TCustomConnection* Conexao);

    // Whether a row meets the condition.
    bool Existe(const TCondicaoSQL& Where);
    // The rows that meet the condition in the table's order, or nullptr
    // when none.
    std::unique_ptr<TColItemBaixar> RetornaLista(const TCondicaoSQL& Where);
    // The CODPRODBASE of every row whose CODPRODBASE is one of those given,
    // read in a few statements (one per hundred codes).
    void PercorrerProdutosBase(const QStringList& CodProdsBase, const std::function<void(const QString&)>& Cada);
};
