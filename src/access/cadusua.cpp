#include "access/cadusua.h"
