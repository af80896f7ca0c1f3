#pragma once

class TCadCid;
#include "core/interface/relatorios/lista_texto.h"

class TCadFili;
class TFrmCadastroBasico;

// The list report of the register screens ("&Lista", F6): asks where it goes
// (TTelaImp), sets the report's header (the screen's caption in upper case,
// the company and the system title), applies the screen's print
// configuration, lets the screen write its lines (ImprimeLista on PFRel) and
// finishes the report. Registered on the register screens (on the branch
// register, and for the lists the lower screens describe) at start-up.
namespace listaCadastro {

void imprimir(TFrmCadastroBasico& Form);
// The branch register's list ("Relatório Filiais"): the same run, with the
// branch list's own header, width and body; a reprint of the saved page
// file takes the body's place.
void imprimirFiliais(TCadFili& Form);
// The cities register's list ("Relatorio Cidades"), in the order the user
// chose; likewise with its own header and a reprint in place of the body.
void imprimirCidades(TCadCid& Form);
// The list of a screen below this layer, as it describes it.
listaTexto::Resultado imprimirTexto(const TListaTexto& Lista);
void registrar();

}  // namespace listaCadastro
