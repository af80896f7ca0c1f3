#include "model/impostos/perfil/perfilimposto_filial.h"
