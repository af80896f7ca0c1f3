#include "model/fiscal/pdvfisc.h"
