#include "model/pedidos/parceiros/transportadoras/transpt.h"
