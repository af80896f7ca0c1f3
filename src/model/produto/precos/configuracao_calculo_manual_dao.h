#pragma once

#include "core/db/generic_dao.h"
#include "model/produto/precos/configuracao_calculo_manual.h"

#include <memory>

// CONFIGURACAOCALCULOMANUAL through the generic DAO (Inserir, Atualizar and
// Retornar as it has them), on the caller's connection (not owned).
class TConfiguracaoCalculoManualDAO : public TGenericDAO {
public:
    explicit TConfiguracaoCalculoManualDAO(TSQLConnection* Conexao);
};

// The settings' reads and writes on the business layer's shared
// connection; one DAO per call. An empty condition reads the first row.
// Holds no data.
class TConfiguracaoCalculoManualController {
public:
    static TConfiguracaoCalculoManualController* get();
    static void destruirInstancia();

    bool Atualizar(const TConfiguracaoCalculoManual& Entidade, const TCondicaoSQL& Where);
    bool Inserir(const TConfiguracaoCalculoManual& Entidade);
    // The settings row written back: the stored row of its ID when it
    // existed, else a new one.
    bool Gravar(const TConfiguracaoCalculoManual& Entidade, bool Existente);
    // The first row that matches, or nullptr; the caller owns it.
    std::unique_ptr<TConfiguracaoCalculoManual> Retornar(const TCondicaoSQL& Where = {});

private:
    TConfiguracaoCalculoManualController() = default;
};
