#include "model/fiscal/complementos/lote_nfse_modelo.h"
