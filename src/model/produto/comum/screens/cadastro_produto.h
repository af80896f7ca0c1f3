#pragma once

#include "core/screens/cadastro_classico.h"

#include <QString>

class TPrintFast;

// What the product registers share beyond the register of the older kind.
namespace cadastroClassico {

// The description as it is saved: trimmed, accented letters made plain and
// the signs that break files dropped. When that changes the typed text the
// user is told, with Palavra naming the register's entity ("grupo").
QString LimpaDescricao(const QString& Texto, const QString& Palavra);
// The logged branch's name for report headers (the company's when no
// branch is logged).
QString NomeFilial();
// The list report's header: the page width, the title, the logged branch's
// name and the system's title, and the column header.
void CabecalhoLista(TPrintFast& Motor, int Largura, const QString& Titulo, const QString& Colunas);

}  // namespace cadastroClassico
