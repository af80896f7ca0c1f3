#include "model/impostos/clasfisc.h"
