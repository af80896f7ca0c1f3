#pragma once

#include <QString>

class TSQLConnection;

// Stores the formula of the cost price typed on a parameters screen (the
// billing parameters pass "ParaFat") upper-cased in every row of that
// parameter table. A failure is shown as the warning "Ocorreu um erro ao
// alterar a fórmula do cálculo do preço de custo.\rMotivo: " + the reason
// and goes no further: the screen stays open with the text as typed.
void PAlteraFormulaCusto(const QString& Memo, const QString& Tabela, TSQLConnection* Conexao);
