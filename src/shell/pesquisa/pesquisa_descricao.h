#pragma once

#include <QString>

class TClientDataSet;
class TCustomConnection;

// The code-and-description searches of product groups and manufacturers:
// the rows whose description starts with the text typed, by description,
// copied into the data set. True when any row was found.
namespace pesquisaDescricao {

bool FGrupos(TCustomConnection* Conexao, const QString& Inicio, TClientDataSet& Resultado);
// The text is trimmed first.
bool FFabricantes(TCustomConnection* Conexao, const QString& Inicio, TClientDataSet& Resultado);

// Every product group for a selection list: MARCA (the code again, the
// column the list marks), CODGRUPO and DESCRICAO.
void PGruposParaSelecao(TCustomConnection* Conexao, TClientDataSet& Resultado);

}  // namespace pesquisaDescricao
