#include "model/fiscal/numeracao_nf.h"
