#include "model/produto/subgrup.h"
