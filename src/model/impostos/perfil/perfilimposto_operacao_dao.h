#pragma once

#include "model/impostos/perfil/dao_linhas_perfil.h"
#include "model/impostos/perfil/perfilimposto_operacao.h"

#include <QStringList>
#include <memory>
#include <optional>

class TCustomConnection;

// The operation rows of the tax profiles, PERFILIMPOSTO_OPERACAO, on the
// connection given (not owned), inside whatever transaction it has.
class TPerfilimposto_operacaoDAO
    : public TDaoLinhasPerfil<TPerfilimposto_operacao, TColPerfilimposto_operacao> {
public:
    explicit TPerfilimposto_operacaoDAO(TCustomConnection* Conexao);

    // The profile's row of that operation (of any operation when CodOper is
    // empty), or nullptr.
    std::unique_ptr<TPerfilimposto_operacao> RetornarPorPerfil(int IdPerfil, const QString& CodOper);
    // The keys, as decimal texts, of the active profiles that list the
    // operation and the branch; nullopt when none does.
    std::optional<QStringList> RetornaIdsPerfis(const QString& CodOper, const QString& CodEmpresa);
};
