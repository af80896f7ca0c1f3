#include "model/estoque/estoque_bo.h"
