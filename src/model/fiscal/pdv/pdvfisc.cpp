#include "model/fiscal/pdv/pdvfisc.h"
