#include "model/produto/precos/precosespeciais.h"
