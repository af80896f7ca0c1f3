#include "access/nivel_acesso.h"
