#include "model/impostos/perfilimposto_filial.h"
