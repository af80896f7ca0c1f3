#include "model/produto/precofilial.h"
