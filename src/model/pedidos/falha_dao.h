#pragma once

#include <QString>
#include <exception>

namespace pedidos {

// What a DAO of the orders raises when a write fails: "Ocorreu um erro ao
// tentar <Acao> os dados da <Dao>." + carriage return + "Motivo: " + the
// cause's text. Acao is "inserir", "atualizar" or "apagar".
// The class name a failure is reported with ("EDatabaseError", "Exception").
QString ClasseDe(const std::exception& Causa);

QString TextoFalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa);
[[noreturn]] void FalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa);

}  // namespace pedidos

namespace pedidos {

// Raises again a failure of a check, "<Texto>" + carriage return + the
// cause's text + carriage return + its class name, keeping its class (a
// database failure keeps its codes).
[[noreturn]] void FalhaComClasse(const QString& Texto, const std::exception& Causa);

}  // namespace pedidos

namespace pedidos {

// Raises again a failure with Prefixo (empty, or a sentence ended by a
// carriage return) + the cause's text + carriage return + its class name,
// keeping its class.
[[noreturn]] void FalhaComPrefixo(const QString& Prefixo, const std::exception& Causa);

}  // namespace pedidos
