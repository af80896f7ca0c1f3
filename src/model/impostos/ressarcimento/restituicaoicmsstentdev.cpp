#include "model/impostos/ressarcimento/restituicaoicmsstentdev.h"
