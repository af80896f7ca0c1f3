#include "model/impostos/difal/aliquota_fcp_model.h"
