#include "model/produto/fornece.h"
