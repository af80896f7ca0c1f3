#include "model/pagamentos/bancos/moviban.h"
