#include "model/pedidos/parceiros/transpt.h"
