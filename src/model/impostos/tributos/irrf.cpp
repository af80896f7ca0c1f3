#include "model/impostos/tributos/irrf.h"
