#include "model/fiscal/notas/numeracao/numeracao_nf.h"
