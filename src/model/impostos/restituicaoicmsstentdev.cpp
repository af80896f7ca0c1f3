#include "model/impostos/restituicaoicmsstentdev.h"
