#pragma once

class IConjuntoCadastro;
class TFrmCadastroBasico;

// What the small reference registers share on top of the register base.
namespace cadastroRefdata {

// Shows or hides the operation buttons, Cancelar and the fields (the search
// grid takes their place while a search runs).
void mostraPrincipais(TFrmCadastroBasico& Form, bool Mostrar);
// One row forward or back; past either end the rows go round to the other
// end with a beep. The row is shown with the fields off and Ok disabled.
void navega(TFrmCadastroBasico& Form, IConjuntoCadastro& Linhas, bool Proximo);

}  // namespace cadastroRefdata
