#include "model/pagamentos/cartoes/cartconcompl.h"
