#include "model/impostos/nfsaidiressarcimentost.h"
