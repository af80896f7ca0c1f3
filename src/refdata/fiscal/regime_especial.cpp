#include "refdata/fiscal/regime_especial.h"
