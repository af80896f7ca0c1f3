#pragma once

#include <optional>

// What the invoice entry form tells its settings screen: the operation
// chosen on it, when there is one.
class IFormularioDigitacaoNF {
public:
    virtual ~IFormularioDigitacaoNF() = default;
    // Whether the entry form has an operation and it is a sales return
    // (DEVVENDA "S"); none when it has no operation.
    virtual std::optional<bool> OperacaoDevolucaoVenda() const = 0;
};
