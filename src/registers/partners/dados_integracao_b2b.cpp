#include "registers/partners/dados_integracao_b2b.h"
