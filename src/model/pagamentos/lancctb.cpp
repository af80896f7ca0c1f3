#include "model/pagamentos/lancctb.h"
