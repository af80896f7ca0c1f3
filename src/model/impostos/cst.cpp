#include "model/impostos/cst.h"
