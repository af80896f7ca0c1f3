#include "model/pagamentos/caixa/sangria.h"
