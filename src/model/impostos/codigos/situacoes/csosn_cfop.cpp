#include "model/impostos/codigos/situacoes/csosn_cfop.h"
