#include "refdata/cst_ipi.h"
