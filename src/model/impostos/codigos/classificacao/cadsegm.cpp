#include "model/impostos/codigos/classificacao/cadsegm.h"
