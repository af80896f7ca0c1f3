#include "registers/operations/cfop_tipooper_tipoproduto.h"
