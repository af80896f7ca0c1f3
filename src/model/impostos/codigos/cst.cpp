#include "model/impostos/codigos/cst.h"
