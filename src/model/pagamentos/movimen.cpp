#include "model/pagamentos/movimen.h"
