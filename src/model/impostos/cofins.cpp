#include "model/impostos/cofins.h"
