#pragma once

#include <QString>
#include <QStringList>

class QTableWidget;
class QTableWidgetItem;
class QWidget;

// What the grade dialogs of the product register share: their grids, the
// checks of a typed barcode and price, and the GTIN review at Ok.
namespace gradeTela {

// How a grid's refusals are worded: the common and composite stored grades
// warn ("Valor inválido."), the new composite combinations inform
// ("Valor inválido!").
enum class Estilo { Alerta, Informacao };

// A grid with the titles in its header, rows selected whole, the "S"/"N"
// columns drawn as check marks on rows with a code.
QTableWidget* CriaGrade(QWidget* Pai, const char* Nome, const QStringList& Titulos, const QList<int>& Marcas);
// Appends a row of texts; only the columns Editaveis can be edited.
void AdicionaLinha(QTableWidget* Grade, const QStringList& Textos, const QList<int>& Editaveis);
QString Texto(const QTableWidget* Grade, int Linha, int Coluna);
void DefineTexto(QTableWidget* Grade, int Linha, int Coluna, const QString& Texto);

// A price as the grids show it ("######0.00"); empty stays empty.
QString FormataPreco(const QString& Preco);
// The price typed in the cell: empty passes; a text that is no number, or a
// negative one, is refused (the cell emptied, the user told); others are
// rewritten "#######0.00". True when it passed.
bool ChecaPreco(QTableWidget* Grade, int Linha, int ColunaPreco, const QString& CodGrade, Estilo Modo);
// The barcode typed in the cell, trimmed and cut to 20 characters (the user
// told); when GTIN checking applies it is checked asking whether to keep a
// refused one, and emptied when he does not.
void ChecaCodBarra(QTableWidget* Grade, int Linha, int ColunaBarra, Estilo Modo, bool Gtin);
// The GTIN review of Ok: the barcodes refused by the check are listed and
// the user asked whether to keep them; true when none was refused or he
// keeps them. A failure of the check is raised again with its class name.
bool RevisaGtin(const QTableWidget* Grade, int ColunaCodigo, int ColunaBarra);

}  // namespace gradeTela
