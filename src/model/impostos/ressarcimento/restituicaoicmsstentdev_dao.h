#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"

#include <memory>

class TCustomConnection;

// The entry invoices of the ICMS ST restitutions (RESTITUICAOICMSSTENTDEV),
// on the connection given (not owned), in whatever transaction it has.
// Writes raise "Ocorreu um erro ao tentar inserir (apagar) os dados da
// TRestituicaoicmsstentdevDAO." + line break + "Motivo: " + the cause.
class TRestituicaoicmsstentdevDAO : public db::TDaoModelo<TRestituicaoicmsstentdev> {
public:
    explicit TRestituicaoicmsstentdevDAO(TCustomConnection* Conexao);

    // The rows of the filter (none: every row), or nullptr when none.
    std::unique_ptr<TColRestituicaoicmsstentdev> RetornarLista(const TCondicaoSQL& Filtro);
    // Inserts the row with the entry invoice number trimmed; the other texts
    // as they are. Id 0 is numbered by the database.
    bool Inserir(const TRestituicaoicmsstentdev& Linha);
    // Deletes every entry row of that restitution.
    void ExcluirDaRestituicao(int IdRestituicao);
};
