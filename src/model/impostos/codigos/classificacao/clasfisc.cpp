#include "model/impostos/codigos/classificacao/clasfisc.h"
