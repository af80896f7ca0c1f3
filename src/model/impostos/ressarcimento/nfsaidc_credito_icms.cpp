#include "model/impostos/ressarcimento/nfsaidc_credito_icms.h"
