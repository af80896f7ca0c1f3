#include "model/impostos/perfilimposto_operacao.h"
