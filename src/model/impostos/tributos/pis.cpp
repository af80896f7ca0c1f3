#include "model/impostos/tributos/pis.h"
