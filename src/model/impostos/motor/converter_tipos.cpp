/*
 * Classifies a CFOP by its first character after trimming; " 5102" gives 1, and the remaining
 * characters are not checked.
 */
#include "model/impostos/motor/converter_tipos.h"

int TConverterTipos::TipoOperacaoCFOP(const QString& CFOP)
{
    const QString codigo = CFOP.trimmed();
    if (codigo.isEmpty())
        return 2;
    switch (codigo.at(0).unicode()) {
    case '1':
    case '2':
    case '3':
        return 0;
    case '5':
    case '6':
    case '7':
    case '9':
        return 1;
    default:
        return 2;
    }
}
