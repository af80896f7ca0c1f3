#include "model/fiscal/complementos/complnfei.h"
