#include "model/estoque/series/mvusoserial.h"
