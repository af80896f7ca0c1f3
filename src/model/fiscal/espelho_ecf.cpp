#include "model/fiscal/espelho_ecf.h"
