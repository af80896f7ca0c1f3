#pragma once

#include "core/rede/rest_dto.h"

#include <QString>

// Runs one REST request and keeps its answer. The caller owns it.
class TRESTExecutor {
public:
    // Raises "URL base da requisição não foi informada." (no base address),
    // "Rota da requisição não foi informado." (no route) or "Tipo da
    // requisição não foi informado." (no method).
    explicit TRESTExecutor(const TRESTRequestDTO& Requisicao);

    // Sends the request (again at every call) and keeps the answer. Waits at
    // most the installation's TempoEsperaServicos.
    void Executar();

    // The answer; each raises while the request has not been executed.
    int CodigoResposta() const;
    QString CorpoResposta() const;
    int TipoCorpoResposta() const;
    // True when the status is below 200 or above 399 (0: no answer at all).
    bool PossuiErro() const;

    const TRESTRequestDTO& Requisicao() const { return requisicao_; }

private:
    TRESTRequestDTO requisicao_;
    TRESTResponseDTO resposta_;
    bool executado_ = false;
};
