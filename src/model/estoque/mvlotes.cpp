#include "model/estoque/mvlotes.h"
