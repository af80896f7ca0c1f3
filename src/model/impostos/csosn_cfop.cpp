#include "model/impostos/csosn_cfop.h"
