#include "model/impostos/ii.h"
