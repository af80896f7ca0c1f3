#include "model/pagamentos/preterc.h"
