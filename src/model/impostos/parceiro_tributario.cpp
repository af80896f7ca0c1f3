#include "model/impostos/parceiro_tributario.h"
