#include "model/impostos/ipi.h"
