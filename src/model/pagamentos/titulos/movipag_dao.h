#pragma once

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/movipag.h"

// The movements of payable documents (MOVIPAG), written in the caller's
// transaction. A failed insert (a second movement of the same document,
// number and kind among them) is raised as "Ocorreu um erro ao tentar
// inserir os dados da TMovipagDao." + carriage return + "Motivo: " + the
// database's text.
class TMovipagDao : public db::TDaoModelo<TMovipag> {
public:
    explicit TMovipagDao(TCustomConnection* Conexao);

    // One row with every column of the movement.
    bool Inserir(const TMovipag& Movipag);
    // Each movement inserted in list order, stopping at the first failure.
    bool InserirLista(const TColMovipag& Lista);
};
