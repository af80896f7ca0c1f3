#include "model/fiscal/notas/nfentrc.h"
