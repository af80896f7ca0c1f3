#pragma once

#include <QString>
#include <exception>

// How the product code reports a failure it caught: its own text in front of
// the cause's, optionally followed by a separator and the cause's class
// name. A database error goes on as one, with its codes, for callers that
// react to them (retries, duplicate keys).
namespace produto {

// The class name of a failure, as the messages print it.
QString ClasseDe(const std::exception& Causa);
[[noreturn]] void Falhar(const QString& Texto, const std::exception& Causa);
// Texto + the cause's text + Separador + the cause's class name.
[[noreturn]] void FalharComClasse(const QString& Texto, const std::exception& Causa,
                                  const QString& Separador = QStringLiteral("\r"));

// Runs Trabalho and answers what it answers; a failure is raised again
// through Falhar with Texto in front.
template <class F>
auto ComFalha(const QString& Texto, F&& Trabalho) -> decltype(Trabalho())
{
    try {
        return Trabalho();
    } catch (const std::exception& e) {
        Falhar(Texto, e);
    }
}

}  // namespace produto
