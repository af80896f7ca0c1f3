#include "model/impostos/cadsegm.h"
