#include "model/fiscal/notas/nota_produto_rural.h"
