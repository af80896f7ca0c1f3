#include "model/pagamentos/titulos/movipag.h"
