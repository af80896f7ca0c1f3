#include "model/pagamentos/contabilizacaofutura.h"
