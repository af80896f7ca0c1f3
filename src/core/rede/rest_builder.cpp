/*
 * Collects the parts of a REST request in one DTO and turns it into an executor. Setters trim
 * their text and can be called in any order; nothing is checked until Construir().
 */
#include "core/rede/rest_builder.h"

#include "core/rede/rest_executor.h"

TRESTBuilder& TRESTBuilder::Metodo(quint8 Valor)
{
    requisicao_.Metodo = Valor;
    return *this;
}

TRESTBuilder& TRESTBuilder::URLBase(const QString& Texto)
{
    requisicao_.URLBase = Texto.trimmed();
    return *this;
}

TRESTBuilder& TRESTBuilder::Rota(const QString& Texto)
{
    // A blank text replaces the default "/" and makes Construir() raise.
    requisicao_.Rota = Texto.trimmed();
    return *this;
}

TRESTBuilder& TRESTBuilder::Parametros(const QString& Texto)
{
    requisicao_.Parametros = Texto.trimmed();
    return *this;
}

TRESTBuilder& TRESTBuilder::Token(const QString& Texto)
{
    requisicao_.Token = Texto.trimmed();
    return *this;
}

TRESTBuilder& TRESTBuilder::CorpoJSON(const QString& Texto)
{
    // Type and text are set together; of CorpoJSON() and SemCorpo(), the last call wins.
    requisicao_.TipoCorpo = 2;
    requisicao_.Corpo = Texto.trimmed();
    return *this;
}

TRESTBuilder& TRESTBuilder::SemCorpo()
{
    requisicao_.TipoCorpo = 0;
    requisicao_.Corpo.clear();
    return *this;
}

std::unique_ptr<TRESTExecutor> TRESTBuilder::Construir() const
{
    // The executor gets its own copy, so the builder can be changed and used again.
    return std::make_unique<TRESTExecutor>(requisicao_);
}
