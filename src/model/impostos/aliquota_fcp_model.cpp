#include "model/impostos/aliquota_fcp_model.h"
