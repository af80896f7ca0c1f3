#include "refdata/cst_cfop.h"
