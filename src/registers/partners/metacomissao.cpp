#include "registers/partners/metacomissao.h"
