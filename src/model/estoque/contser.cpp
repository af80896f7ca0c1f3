#include "model/estoque/contser.h"
