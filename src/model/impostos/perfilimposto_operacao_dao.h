#pragma once

#include "core/db/condicao_sql.h"
#include "core/db/dao_tabela.h"
#include "model/impostos/perfilimposto_operacao.h"

#include <QStringList>
#include <memory>
#include <optional>

class TCustomConnection;

// The operation rows of the tax profiles, PERFILIMPOSTO_OPERACAO, on the
// connection given (not owned), inside whatever transaction it has. Writes
// raise "Ocorreu um erro ao tentar inserir (apagar) os dados da
// TPerfilimposto_operacaoDAO.\rMotivo: " and the reason; reads pass
// database errors on unchanged.
class TPerfilimposto_operacaoDAO : public db::TDaoModelo<TPerfilimposto_operacao> {
public:
    explicit TPerfilimposto_operacaoDAO(TCustomConnection* Conexao);

    // The rows that match; nullptr when none does.
    std::unique_ptr<TColPerfilimposto_operacao> Listar(const TCondicaoSQL& Onde = {});
    // The profile's row of that operation (of any operation when CodOper is
    // empty), or nullptr.
    std::unique_ptr<TPerfilimposto_operacao> RetornarPorPerfil(int IdPerfil, const QString& CodOper);
    bool Inserir(const TPerfilimposto_operacao& Operacao);
    bool InserirLista(const TColPerfilimposto_operacao& Operacoes);
    bool Excluir(int IdPerfil);
    // The keys, as decimal texts, of the active profiles that list the
    // operation and the branch; nullopt when none does.
    std::optional<QStringList> RetornaIdsPerfis(const QString& CodOper, const QString& CodEmpresa);
};
