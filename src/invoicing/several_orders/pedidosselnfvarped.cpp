#include "invoicing/several_orders/pedidosselnfvarped.h"
