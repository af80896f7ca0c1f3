#include "model/produto/grades/grade_comum.h"
