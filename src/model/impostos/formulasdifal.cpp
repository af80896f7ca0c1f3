#include "model/impostos/formulasdifal.h"
