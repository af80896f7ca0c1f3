#include "model/fiscal/complementos/complnfe.h"
