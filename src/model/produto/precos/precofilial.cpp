#include "model/produto/precos/precofilial.h"
