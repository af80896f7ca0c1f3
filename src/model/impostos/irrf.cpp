#include "model/impostos/irrf.h"
