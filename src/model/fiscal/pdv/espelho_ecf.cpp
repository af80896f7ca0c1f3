#include "model/fiscal/pdv/espelho_ecf.h"
