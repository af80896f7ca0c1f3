#include "refdata/operadoras_cel.h"
