#include "model/estoque/entregas/entregai.h"
