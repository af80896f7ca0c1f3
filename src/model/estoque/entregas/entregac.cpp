#include "model/estoque/entregas/entregac.h"
