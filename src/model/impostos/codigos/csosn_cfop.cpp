#include "model/impostos/codigos/csosn_cfop.h"
