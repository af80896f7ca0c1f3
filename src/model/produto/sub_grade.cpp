#include "model/produto/sub_grade.h"
