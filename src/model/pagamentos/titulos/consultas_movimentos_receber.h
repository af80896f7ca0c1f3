#pragma once

#include "core/db/condicao_sql.h"

#include <QString>

// The receivable movements (every column of MOVIREC) of the filters given,
// each only when not blank, as parameters; ordered by Ordem when given, a
// list of column names with ASC or DESC (anything else is refused).
TCondicaoSQL consultaMovimentosReceber(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                       const QString& CodCliente, const QString& TipoMov, const QString& Ordem);
