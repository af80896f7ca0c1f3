#include "model/impostos/alteracoes_tributarias_parceiro.h"
