#include "model/impostos/perfil/perfilimposto_operacao.h"
