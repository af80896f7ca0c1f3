#include "model/fiscal/notas/numeracao_nf.h"
