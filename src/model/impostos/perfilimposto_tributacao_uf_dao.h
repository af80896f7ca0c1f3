#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/perfilimposto_tributacao_uf.h"

#include <memory>

class TCustomConnection;

// The per-state rows of the tax profiles, PERFILIMPOSTO_TRIBUTACAO_UF, on
// the connection given (not owned), inside whatever transaction it has.
// Writes raise "Ocorreu um erro ao tentar inserir (atualizar, apagar) os
// dados da TPerfilimposto_tributacao_ufDAO.\rMotivo: " and the reason;
// reads pass database errors on unchanged.
class TPerfilimposto_tributacao_ufDAO : public db::TDaoModelo<TPerfilimposto_tributacao_uf> {
public:
    explicit TPerfilimposto_tributacao_ufDAO(TCustomConnection* Conexao);

    // The rows that match, by key; nullptr when none does.
    std::unique_ptr<TColPerfilimposto_tributacao_uf> Listar(const TCondicaoSQL& Onde = {});
    bool Inserir(const TPerfilimposto_tributacao_uf& Linha);
    // The row of the same key.
    bool Atualizar(const TPerfilimposto_tributacao_uf& Linha);
    // The profile's rows; of that taxation row only when IdTributacao > 0.
    bool Excluir(int IdPerfil, int IdTributacao);
};
