#pragma once

#include <string_view>

// Every control of the window "Dados E-Comerce" that its engine
// (TDadosEComerceTela) reads, writes, enables, shows or focuses, by object
// name, sorted. The screen test holds the table against the real form; the
// engine tests' fake view refuses a name outside it.
namespace controlesDadosEComerce {
inline constexpr std::string_view Nomes[] = {
    "BtOk",
    "BtSair",
    "DBLFornecedor",
    "DBLMarca",
    "DblFamilia",
    "DblGrupo",
    "EdCodProd",
    "EdDescricaoKXE",
    "EdDivGradeCor",
    "EdDivGradeSku",
    "EdPesoProd",
    "EdPrazoRemanejar",
    "EdPrecoProd",
    "EdPrecoVenda",
    "LbDivGradeCor",
    "LbDivGradeSku",
    "Ordenador",
    "RgAtivo",
    "RgGradeComum",
    "StringGrid1",
    "StringGrid2",
    "TSDadosGerais",
    "TSGrades",
};
}  // namespace controlesDadosEComerce
