#include "model/pagamentos/cartconcompl.h"
