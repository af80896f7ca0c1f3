#include "model/impostos/tributos/ii.h"
