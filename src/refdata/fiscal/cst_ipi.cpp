#include "refdata/fiscal/cst_ipi.h"
