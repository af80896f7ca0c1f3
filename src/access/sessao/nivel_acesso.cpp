#include "access/sessao/nivel_acesso.h"
