#pragma once

#include <string_view>

// Every control of the commission levels dialog (TFNetworkMarketing) that its
// engine names: the buttons, the panel and the rows of the ten levels at
// most, made at run time; the screen test holds the table against the real
// dialog. Kept in alphabetical order.
namespace controlesNiveisComissao {
inline constexpr std::string_view Nomes[] = {
    "btnCancelar",
    "btnOk",
    "Nivel01",
    "Nivel02",
    "Nivel03",
    "Nivel04",
    "Nivel05",
    "Nivel06",
    "Nivel07",
    "Nivel08",
    "Nivel09",
    "Nivel10",
    "Percentual01",
    "Percentual02",
    "Percentual03",
    "Percentual04",
    "Percentual05",
    "Percentual06",
    "Percentual07",
    "Percentual08",
    "Percentual09",
    "Percentual10",
    "pnlNiveis",
    "Valor01",
    "Valor02",
    "Valor03",
    "Valor04",
    "Valor05",
    "Valor06",
    "Valor07",
    "Valor08",
    "Valor09",
    "Valor10",
};
}  // namespace controlesNiveisComissao
