#include "model/pagamentos/cartcon.h"
