#pragma once

#include "core/rede/rest_dto.h"

#include <QString>
#include <memory>

class TRESTExecutor;

// Assembles one REST request; every setter returns the builder, so calls
// chain. The caller owns the builder.
class TRESTBuilder {
public:
    TRESTBuilder() = default;

    TRESTBuilder& Metodo(quint8 Valor);  // 1 GET, 2 POST
    TRESTBuilder& URLBase(const QString& Texto);
    TRESTBuilder& Rota(const QString& Texto);
    TRESTBuilder& Parametros(const QString& Texto);
    TRESTBuilder& Token(const QString& Texto);
    TRESTBuilder& CorpoJSON(const QString& Texto);
    TRESTBuilder& SemCorpo();
    // A new executor over a copy of the request; raises as TRESTExecutor's
    // constructor does for an incomplete one.
    std::unique_ptr<TRESTExecutor> Construir() const;

    const TRESTRequestDTO& Requisicao() const { return requisicao_; }

private:
    TRESTRequestDTO requisicao_;
};
