#include "model/pagamentos/cartoes/cartcon.h"
