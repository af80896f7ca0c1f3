#include "model/impostos/difal/equip_reducao_base_difal.h"
