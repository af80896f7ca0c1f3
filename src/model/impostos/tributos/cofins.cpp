#include "model/impostos/tributos/cofins.h"
