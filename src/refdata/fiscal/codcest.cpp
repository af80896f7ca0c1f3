#include "refdata/fiscal/codcest.h"
