#pragma once

#include "core/negocio/colunas_tela_dao.h"

// The column choice of a screen's consult or report (VARCOREL), as its
// configuration dialog reads and stores it, on the caller's connection.
namespace colunasTela {

// The screen's columns in their current order (then the default one).
QList<TColunaTela> Lista(TCustomConnection* Conexao, const QString& NomeForm);
// The chosen columns numbered 1, 2, ... in the order given, the others
// left out (999), in one transaction.
void GravaEscolha(TCustomConnection* Conexao, const QList<TColunaTela>& Escolhidas,
                  const QList<TColunaTela>& Disponiveis);

}  // namespace colunasTela
