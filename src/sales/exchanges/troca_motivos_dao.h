#pragma once

#include "sales/exchanges/troca_motivos.h"

#include "core/db/dao_tabela.h"

#include <memory>

class TSQLConnection;

// TROCA_MOTIVOS on the connection given (not owned), in whatever
// transaction the caller holds there; it starts none.
class TTroca_motivosDao : public db::TDaoModelo<TTroca_motivos> {
public:
    explicit TTroca_motivosDao(TSQLConnection* Conexao);

    // Every reason in the order the database gives them; nullptr when none.
    std::unique_ptr<TColTroca_motivos> RetornaMotivos();
    std::unique_ptr<TTroca_motivos> RetornaMotivo(int IdMotivo);
    // The database numbers the reason; true when a row was inserted.
    bool Inserir(const TTroca_motivos& Motivo);
    bool Atualizar(const TTroca_motivos& Motivo);
    bool Excluir(int IdMotivo);
    // The number of the reason of exactly that description; 0 when none.
    int RetornaIdMotivo(const QString& Descricao);
};
