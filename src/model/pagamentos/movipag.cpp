#include "model/pagamentos/movipag.h"
