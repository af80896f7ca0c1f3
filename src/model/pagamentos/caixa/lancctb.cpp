#include "model/pagamentos/caixa/lancctb.h"
