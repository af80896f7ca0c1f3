#include "model/pagamentos/sangria.h"
