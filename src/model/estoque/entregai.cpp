#include "model/estoque/entregai.h"
