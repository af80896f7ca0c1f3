#include "model/impostos/parceiros/alteracoes_tributarias_parceiro.h"
