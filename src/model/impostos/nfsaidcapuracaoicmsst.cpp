#include "model/impostos/nfsaidcapuracaoicmsst.h"
