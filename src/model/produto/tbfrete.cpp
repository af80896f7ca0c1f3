#include "model/produto/tbfrete.h"
