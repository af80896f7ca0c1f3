#include "model/estoque/item_reserva_serie.h"
