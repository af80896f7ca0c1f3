#include "nfse/engine/lote_nfse_modelo.h"
