#include "model/produto/familia.h"
