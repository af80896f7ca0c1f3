#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
