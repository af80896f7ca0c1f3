#include "model/fiscal/nfe_cupom.h"
