#pragma once

#include <QString>

// Code 128 barcodes in code set B (printable ASCII, 32 to 126): the row of
// modules a printer draws, "1" a dark module and "0" a light one, from the
// start symbol through the check symbol and the stop pattern. The quiet
// zones around it are the page's business. A character outside set B
// raises "Caractere inválido para o código de barras.".
namespace codigoBarras128 {

QString ModulosB(const QString& Texto);

}  // namespace codigoBarras128
