#include "model/pagamentos/cartoes/bandeiracartao.h"
