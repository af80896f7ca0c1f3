#include "model/produto/gruprod.h"
