#include "model/impostos/difal/formulasdifal.h"
