#include "registers/sales/consultas_registros.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"

// Sale types

// Units

// Document types

// Routes

// Customer statuses, market segments and manufacturers
