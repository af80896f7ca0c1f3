#pragma once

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
using Abridor = std::function<std::optional<TFornecedorEscolhido>(bool PermiteMaximizar)>;

// An empty function takes the registration back.
void definir(Abridor Funcao);
std::optional<TFornecedorEscolhido> abrir(bool PermiteMaximizar);

}  // namespace pesquisaFornecedor
