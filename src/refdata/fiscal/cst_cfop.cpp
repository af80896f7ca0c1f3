#include "refdata/fiscal/cst_cfop.h"
