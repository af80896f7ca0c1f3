#include "model/impostos/codigos/cadsegm.h"
