#include "model/produto/precosespeciais.h"
