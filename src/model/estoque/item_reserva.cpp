#include "model/estoque/item_reserva.h"
