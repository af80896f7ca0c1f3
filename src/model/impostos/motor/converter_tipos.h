#pragma once

#include <QString>

// Conversions of fiscal codes into the kinds the documents use.
class TConverterTipos {
public:
    // The kind of operation of a CFOP: 0 entry ("1", "2", "3"), 1 exit ("5",
    // "6", "7", "9"), 2 neither (an empty code or any other first digit).
    static int TipoOperacaoCFOP(const QString& CFOP);
};
