#include "model/estoque/entregac.h"
