#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
