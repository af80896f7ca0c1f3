#include "model/estoque/movimento/mvgeral.h"
