#pragma once

#include <functional>

class QTableWidget;
class QWidget;

namespace gradeMarcacao {

// A read-only grid whose rows are marked and unmarked one at a time: a
// double click, Enter or Space on a row calls Alterna with that row.
QTableWidget* cria(QWidget* Pai, int Colunas, std::function<void(int)> Alterna);

}  // namespace gradeMarcacao
