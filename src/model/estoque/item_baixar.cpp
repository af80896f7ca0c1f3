#include "model/estoque/item_baixar.h"
