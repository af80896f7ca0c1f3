#include "model/estoque/lotemovbaixa.h"
