#include "model/fiscal/emissao/listaservicosnfse.h"
