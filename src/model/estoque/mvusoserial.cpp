#include "model/estoque/mvusoserial.h"
