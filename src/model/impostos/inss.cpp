#include "model/impostos/inss.h"
