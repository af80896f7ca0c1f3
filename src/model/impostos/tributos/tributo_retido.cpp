#include "model/impostos/tributos/tributo_retido.h"
