#include "model/fiscal/pdv/nfe_cupom.h"
