#pragma once

#include <QList>
#include <QString>
#include <QStringList>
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

// Writes Abas as an Office Open XML workbook (.xlsx) at Caminho: one
// worksheet per tab, named as given (cut to 31 characters), its rows of
// text cells from the first row down. Raises std::runtime_error, whose text
// says why, when the file cannot be written.
struct TAbaPlanilha {
    QString Nome;
    QList<QStringList> Linhas;
};
void gravarXlsx(const QString& Caminho, const QList<TAbaPlanilha>& Abas);

// Splits an address into its zero-based row and column; false when it is
// not one (letters followed by a row number from 1).
bool endereco(const QString& Endereco, unsigned& Linha, unsigned& Coluna);

}  // namespace planilha
