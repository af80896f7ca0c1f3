#pragma once

#include "core/db/dao_tabela.h"
#include "model/impostos/beneficios/codigobeneficio_config.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The benefit-code settings per state and tax code, CODIGOBENEFICIO_CONFIG,
// on the connection given (not owned), with the same rules as
// TCodigobeneficioDAO: reads pass database errors on, writes answer true or
// raise "Ocorreu um erro ao tentar inserir (atualizar, apagar) os dados da
// TCodigobeneficio_configDAO.\rMotivo: " and the cause.
class TCodigobeneficio_configDAO : public db::TDaoModelo<TCodigobeneficio_config> {
public:
    explicit TCodigobeneficio_configDAO(TCustomConnection* Conexao);

    // The rows that meet the condition (with or without its WHERE) in that
    // order (a column list; none: the server's); nullptr when none does.
    std::unique_ptr<TColCodigobeneficio_config> RetornarLista(const TCondicaoSQL& Filtro = {},
                                                              const QString& Ordem = {});
    // The row of the state and tax code, or nullptr.
    std::unique_ptr<TCodigobeneficio_config> Retornar(const QString& Uf, const QString& CodigoTributario);

    bool Inserir(TCodigobeneficio_config& Config);
    bool InserirLista(const TColCodigobeneficio_config& Lista);
    // Sets the kind and the two flags of the row of the same state and tax
    // code.
    bool Atualizar(const TCodigobeneficio_config& Config);
    bool Excluir(const QString& Uf, const QString& CodigoTributario);
    bool ExcluirLista(const TColCodigobeneficio_config& Lista);
};
