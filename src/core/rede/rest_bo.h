#pragma once

#include "core/rede/rest_dto.h"

#include <QString>

// The program's REST transport. One shared instance, created on first use and
// kept for the run; it may be used from several threads at once. A request
// waits at most the installation's TempoEsperaServicos; a service that cannot
// be reached answers with the status 0 (which PossuiErro reports) instead of
// raising. Every answer outside 200 to 399 is written to the log with the
// address and the status, never with the token.
class TRESTBO {
public:
    static TRESTBO* getInstancia();

    static void Requisitar(const TRESTRequestDTO& Requisicao, TRESTResponseDTO& Resposta);
    // The SHA-256 digest of the text (its UTF-8 bytes) as 64 lower-case
    // hexadecimal digits.
    static void GerarSHA256(const QString& Texto, QString& Hash);

    static const char* NomeClasse() { return "TRESTBO"; }

private:
    TRESTBO() = default;
    void requisitar(const TRESTRequestDTO& Requisicao, TRESTResponseDTO& Resposta);
};
