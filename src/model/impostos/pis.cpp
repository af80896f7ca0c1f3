#include "model/impostos/pis.h"
