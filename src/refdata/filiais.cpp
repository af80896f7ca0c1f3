#include "refdata/filiais.h"
