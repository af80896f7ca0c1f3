#include "model/pagamentos/bandeiracartao.h"
