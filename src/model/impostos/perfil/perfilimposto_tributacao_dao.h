#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/perfil/perfilimposto_tributacao.h"

#include <memory>

class TCustomConnection;

// The taxation rows of the tax profiles, PERFILIMPOSTO_TRIBUTACAO, on the
// connection given (not owned), inside whatever transaction it has. Writes
// raise "Ocorreu um erro ao tentar inserir (atualizar, apagar) os dados da
// TPerfilimposto_tributacaoDAO.\rMotivo: " and the reason; reads pass
// database errors on unchanged.
class TPerfilimposto_tributacaoDAO : public db::TDaoModelo<TPerfilimposto_tributacao> {
public:
    explicit TPerfilimposto_tributacaoDAO(TCustomConnection* Conexao);

    // The rows that match, by key; nullptr when none does. With CarregarUF
    // each row gets its per-state rows (an empty list when it has none),
    // read in one query per profile among the rows, not one per row.
    std::unique_ptr<TColPerfilimposto_tributacao> RetornarLista(const TCondicaoSQL& Onde, bool CarregarUF);
    // The first of the profile's rows that also meets Onde (when given; its
    // text is ANDed to the profile's condition), or nullptr.
    std::unique_ptr<TPerfilimposto_tributacao> Retornar(int IdPerfil, const TCondicaoSQL& Onde = {});
    // Inserts the row and writes the key the database gave it into it.
    bool Inserir(TPerfilimposto_tributacao& Linha);
    // The row of the same key.
    bool Atualizar(const TPerfilimposto_tributacao& Linha);
    // The profile's rows; only the row of that key when IdTributacao > 0.
    bool Excluir(int IdPerfil, int IdTributacao);
};
