#include "model/impostos/tributos/fcp.h"
