#include "model/estoque/reservas/item_reserva.h"
