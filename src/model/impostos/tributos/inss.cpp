#include "model/impostos/tributos/inss.h"
