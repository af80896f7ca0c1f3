#include "model/estoque/lotes/mvlotes.h"
