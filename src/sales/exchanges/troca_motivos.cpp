#include "sales/exchanges/troca_motivos.h"
