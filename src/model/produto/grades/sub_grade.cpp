#include "model/produto/grades/sub_grade.h"
