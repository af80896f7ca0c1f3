#include "model/fiscal/emissao/mensagemnfe.h"
