#pragma once

class TFrmCadastroBasico;

// The list report of the register screens ("&Lista", F6): asks where it goes
// (TTelaImp), sets the report's header (the screen's caption in upper case,
// the company and the system title), applies the screen's print
// configuration, lets the screen write its lines (ImprimeLista on PFRel) and
// finishes the report. Registered on the register screens at start-up.
namespace listaCadastro {

void imprimir(TFrmCadastroBasico& Form);
void registrar();

}  // namespace listaCadastro
