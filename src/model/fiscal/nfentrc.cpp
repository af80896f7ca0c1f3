#include "model/fiscal/nfentrc.h"
