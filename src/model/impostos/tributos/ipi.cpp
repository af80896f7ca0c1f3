#include "model/impostos/tributos/ipi.h"
