#include "model/impostos/nfsaidc_credito_icms.h"
