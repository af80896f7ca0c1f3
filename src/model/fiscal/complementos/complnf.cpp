#include "model/fiscal/complementos/complnf.h"
