#include "model/pagamentos/bancos/preterc.h"
