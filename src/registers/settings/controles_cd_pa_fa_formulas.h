#pragma once

#include <string_view>

// Every control of the price-formula tabs of the billing parameters
// (TFCdPaFa) that their engine (TFormulasPrecos) reads, writes, enables,
// focuses or clicks, by object name, sorted. Nomes are the controls of the
// three formula pages themselves; Chaves the switches of the same settings
// that the parameter catalogue's controls hold; Todos both, for the engine
// tests' fake view.
namespace controlesCdPaFaFormulas {
inline constexpr std::string_view Nomes[] = {
    "ContadorRegressivoPV",
    "FormPC",
    "FormPSI",
    "FormPV",
    "FormulaPC",
    "FormulaPV",
    "GridVarPC_PSI",
    "GridVarPV",
    "PrecoCusto",
    "Sugestao",
    "edtSugestPrecoLP",
    "edtSugestPrecoLR",
    "gridvar",
    "memFormulaPC_LP",
    "memFormulaPC_LR",
};
inline constexpr std::string_view Chaves[] = {
    "AtualizarPV",
    "CalcPVMedioCusto",
    "CalcPrecoVenda",
    "Decimaisprecocusto",
    "btnFormulaMarkup",
    "cbApenasLucro",
    "chkCalcPcoMarkup",
    "chkCalculaLucroAlterarSugestao",
};
inline constexpr std::string_view Todos[] = {
    "AtualizarPV",
    "CalcPVMedioCusto",
    "CalcPrecoVenda",
    "ContadorRegressivoPV",
    "Decimaisprecocusto",
    "FormPC",
    "FormPSI",
    "FormPV",
    "FormulaPC",
    "FormulaPV",
    "GridVarPC_PSI",
    "GridVarPV",
    "PrecoCusto",
    "Sugestao",
    "btnFormulaMarkup",
    "cbApenasLucro",
    "chkCalcPcoMarkup",
    "chkCalculaLucroAlterarSugestao",
    "edtSugestPrecoLP",
    "edtSugestPrecoLR",
    "gridvar",
    "memFormulaPC_LP",
    "memFormulaPC_LR",
};
}  // namespace controlesCdPaFaFormulas
