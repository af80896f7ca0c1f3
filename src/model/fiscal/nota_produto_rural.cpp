#include "model/fiscal/nota_produto_rural.h"
