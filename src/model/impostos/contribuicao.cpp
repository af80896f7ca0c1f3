#include "model/impostos/contribuicao.h"
