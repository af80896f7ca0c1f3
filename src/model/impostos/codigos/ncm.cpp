#include "model/impostos/codigos/ncm.h"
