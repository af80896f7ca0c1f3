#include "model/impostos/codigos/cfop/cfop.h"
