#include "model/impostos/equip_reducao_base_difal.h"
