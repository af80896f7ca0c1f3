#include "registers/partners/consultas_vendedores.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// ------------------------------------------------------------ sellers

// ------------------------------------------------------------ payment terms
