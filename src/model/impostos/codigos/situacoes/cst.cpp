#include "model/impostos/codigos/situacoes/cst.h"
