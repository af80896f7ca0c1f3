#include "model/pedidos/transpt.h"
