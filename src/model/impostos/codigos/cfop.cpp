#include "model/impostos/codigos/cfop.h"
