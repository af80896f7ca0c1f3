#include "model/estoque/movimento/item_baixar.h"
