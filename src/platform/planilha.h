#pragma once

#include <QString>
#include <functional>
#include <memory>

// An open workbook, read cell by cell on its active worksheet. Released (and
// its file let go) when the object goes.
class IPlanilha {
public:
    virtual ~IPlanilha() = default;
    // The text of the cell at an address such as "A2" or "AB10", trimmed;
    // empty for an empty cell, a cell outside the sheet or a bad address.
    virtual QString Celula(const QString& Endereco) = 0;
};

namespace planilha {

// Opens a workbook file; raises std::runtime_error, whose text says why,
// when it cannot be read.
using Abridor = std::function<std::unique_ptr<IPlanilha>(const QString& Caminho)>;

// The Excel 97-2003 (.xls) reader of the program (the first worksheet is
// the active one).
std::unique_ptr<IPlanilha> abrirXls(const QString& Caminho);

// Splits an address into its zero-based row and column; false when it is
// not one (letters followed by a row number from 1).
bool endereco(const QString& Endereco, unsigned& Linha, unsigned& Coluna);

}  // namespace planilha
