#pragma once

#include "core/db/dao_tabela.h"
#include "core/interface/pesquisa/conf_pesquisa.h"

#include <memory>

class TCustomConnection;

// Reads and writes CONFPESQUISA on the connection given (not owned), in
// whatever transaction the caller holds on it.
class TConfPesquisaDao : public db::TDaoModelo<TConfPesquisa> {
public:
    explicit TConfPesquisaDao(TCustomConnection* Conexao);

    // The row of the key (upper-cased), or nullptr. TABELA comes back
    // without the blanks its fixed width pads it with.
    std::unique_ptr<TConfPesquisa> Busca(const QString& Tabela);
    // Writes the row (inserting it when the key has none). Raises "Ocorreu
    // um erro ao tentar atualizar os dados da TConfPesquisaDao.\rMotivo: "
    // and the reason.
    void Grava(const TConfPesquisa& Linha);
    // Only the column list of the key's row; the rows changed.
    int GravaCampos(const QString& Tabela, const QString& Campos);
};
