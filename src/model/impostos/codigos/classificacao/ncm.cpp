#include "model/impostos/codigos/classificacao/ncm.h"
