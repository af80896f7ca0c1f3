#pragma once

#include <QString>

namespace parametros {

// The name by which rows of other tables refer to the operation types (the
// TABELA of the CFOP lists in CFOP_OPERACAO).
inline QString NomeTabelaTiposOperacao()
{
    return QStringLiteral("CDOPERC");
}

}  // namespace parametros
