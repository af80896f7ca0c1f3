#include "model/estoque/series/item_reserva_serie.h"
