#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/fiscal/codcest.h"

#include <memory>
#include <optional>

class TCustomConnection;

// Reads and writes CODCEST on the connection given (not owned), in whatever
// transaction it runs. Reads let database errors through; writes raise
// "Ocorreu um erro ao tentar inserir|atualizar|apagar os dados da
// TCodcestDao.\rMotivo: " and the reason.
class TCodcestDao : public db::TDaoModelo<TCodcest> {
public:
    explicit TCodcestDao(TCustomConnection* Conexao);

    // The codes that meet the condition (every code for none); nullptr when
    // none does.
    std::unique_ptr<TColCodcest> Lista(const TCondicaoSQL& Filtro = {});
    std::unique_ptr<TCodcest> Busca(const QString& Codigo);
    // Every code in code order; nullptr when there is none.
    std::unique_ptr<TColCodcest> ListaPorCodigo();
    // The codes whose upper-cased description holds Maiusculas, in code
    // order; nullptr when none does.
    std::unique_ptr<TColCodcest> DescricaoContem(const QString& Maiusculas);
    // The codes whose lower-cased description or code holds Minusculas, in
    // code order; nullptr when none does.
    std::unique_ptr<TColCodcest> DescricaoOuCodigoContem(const QString& Minusculas);
    // The nearest code before (after) Codigo; nullptr when there is none.
    std::unique_ptr<TCodcest> Anterior(const QString& Codigo);
    std::unique_ptr<TCodcest> Proximo(const QString& Codigo);
    bool Insere(const TCodcest& Linha);
    // Rewrites the row of Linha's code; with CodigoNovo the row moves to
    // that code.
    bool Altera(const TCodcest& Linha, const std::optional<QString>& CodigoNovo = std::nullopt);
    bool Exclui(const QString& Codigo);
};
