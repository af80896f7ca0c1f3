#include "model/impostos/tributos/contribuicao.h"
