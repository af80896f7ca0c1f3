#include "model/estoque/mvgeral.h"
