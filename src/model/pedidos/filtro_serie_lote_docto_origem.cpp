#include "model/pedidos/filtro_serie_lote_docto_origem.h"
