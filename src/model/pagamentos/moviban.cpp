#include "model/pagamentos/moviban.h"
