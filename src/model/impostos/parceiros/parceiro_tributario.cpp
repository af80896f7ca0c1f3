#include "model/impostos/parceiros/parceiro_tributario.h"
