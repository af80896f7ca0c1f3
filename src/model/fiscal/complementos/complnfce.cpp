#include "model/fiscal/complementos/complnfce.h"
