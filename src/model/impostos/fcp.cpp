#include "model/impostos/fcp.h"
