#include "model/produto/localprod.h"
