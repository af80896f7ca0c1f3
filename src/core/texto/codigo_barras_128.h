#pragma once

#include <QList>
#include <QString>

// Code 128 barcodes: the row of modules a printer draws, "1" a dark module
// and "0" a light one, from the start symbol through the check symbol and
// the stop pattern. The quiet zones around it are the page's business.
// Set B carries printable ASCII (32 to 126); set C carries digit pairs, two
// digits a symbol (the set of access keys and other long numbers). A
// character outside the set raises "Caractere inválido para o código de
// barras.".
namespace codigoBarras128 {

QString ModulosB(const QString& Texto);
// An even number of digits; an odd count also raises the error above.
QString ModulosC(const QString& Digitos);

// One dark bar of a module row: its first module and its width in modules.
struct TBarra {
    int Inicio = 0;
    int Largura = 0;
    bool operator==(const TBarra&) const = default;
};
// The dark bars of a module row, left to right, for whoever draws them.
QList<TBarra> Barras(const QString& Modulos);

}  // namespace codigoBarras128
