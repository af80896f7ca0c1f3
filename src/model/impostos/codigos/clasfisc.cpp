#include "model/impostos/codigos/clasfisc.h"
