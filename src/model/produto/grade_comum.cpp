#include "model/produto/grade_comum.h"
