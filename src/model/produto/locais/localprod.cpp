#include "model/produto/locais/localprod.h"
