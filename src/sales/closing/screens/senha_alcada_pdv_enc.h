#pragma once

// The supervisor's authorisation the sale closing asks for an overdue
// client: "Senha Alçada" over the active window.
namespace senhaAlcadaPDVEnc {
void Registrar();
}  // namespace senhaAlcadaPDVEnc
