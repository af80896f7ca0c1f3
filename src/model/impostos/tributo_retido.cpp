#include "model/impostos/tributo_retido.h"
