#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/fornecedores/fornec_contato.h"

#include <memory>

class TCustomConnection;

// The contacts of a supplier (FORNECCONTATOS), its one writer. Runs on the
// connection given (not owned), in its transaction; database errors reach
// the caller unchanged.
class TFornecContatosDao : public db::TDaoModelo<TFornecContato> {
public:
    explicit TFornecContatosDao(TCustomConnection* Conexao);

    // Every contact of the supplier, in the database's order (empty list
    // when it has none).
    std::unique_ptr<TColFornecContatos> ContatosDoFornecedor(const QString& CodFornec);
    // Deletes every contact of the supplier; the rows deleted.
    int ExcluiContatos(const QString& CodFornec);
    void InsereContato(TFornecContato& Contato);
};
