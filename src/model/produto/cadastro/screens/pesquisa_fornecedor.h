#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>
#include <optional>

// The supplier search dialog as the product screens open it. The dialog
// belongs to the shell and is registered by the program at start-up; with
// none registered, nothing is chosen.
namespace pesquisaFornecedor {

struct TFornecedorEscolhido {
    QString CodFornec;
    QString Nome;
};

// Shows the search modally; PermiteMaximizar false keeps only the system
// menu and minimise buttons. The chosen supplier, or nothing.
struct Abridor : FuncaoRegistrada<std::optional<TFornecedorEscolhido>(bool PermiteMaximizar)> {};

std::optional<TFornecedorEscolhido> abrir(bool PermiteMaximizar);

}  // namespace pesquisaFornecedor
