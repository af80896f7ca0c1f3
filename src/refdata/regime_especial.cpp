#include "refdata/regime_especial.h"
