#pragma once

#include "model/impostos/perfil/dao_linhas_perfil.h"
#include "model/impostos/perfil/perfilimposto_tributacao_uf.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The per-state rows of the tax profiles, PERFILIMPOSTO_TRIBUTACAO_UF, on
// the connection given (not owned), inside whatever transaction it has.

class TPerfilimposto_tributacao_ufDAO
    : public TDaoLinhasPerfil<TPerfilimposto_tributacao_uf, TColPerfilimposto_tributacao_uf> {
public:
    explicit TPerfilimposto_tributacao_ufDAO(TCustomConnection* Conexao);

    // The row of the same key.
    bool Atualizar(const TPerfilimposto_tributacao_uf& Linha);
    // The profile's rows; of that taxation row only when IdTributacao > 0.
    bool Excluir(int IdPerfil, int IdTributacao);

    // The ST rate, base and MVA (0 for NULL) of the taxation row for the
    // state; false when there is none.
    bool LeSTDoEstado(int IdTributacao, const QString& UF, double& Aliquota, double& PercBase, double& MVA);
};
