#include "model/pagamentos/caixa/movimen.h"
