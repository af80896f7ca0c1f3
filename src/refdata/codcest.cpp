#include "refdata/codcest.h"
