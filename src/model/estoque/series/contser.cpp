#include "model/estoque/series/contser.h"
