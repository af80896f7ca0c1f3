#include "model/estoque/lotes/lotemovbaixa.h"
