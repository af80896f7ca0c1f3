#pragma once

#include <QString>
#include <exception>

namespace pagamentos {

// What a DAO of the payment records raises when a write fails: the orders'
// text ("Ocorreu um erro ao tentar <Acao> os dados da <Dao>.\rMotivo: " +
// the cause), keeping a database failure's codes, so a caller that retries
// on a lock still sees them.
[[noreturn]] void FalhaDeEscrita(const char* Acao, const char* Dao, const std::exception& Causa);

// What the payment-form writers raise: Formato with its "%s" replaced by
// the cause's text, keeping a database failure's codes.
[[noreturn]] void FalhaComMotivo(const QString& Formato, const std::exception& Causa);

}  // namespace pagamentos
