#include "model/fiscal/pdv/ecf_registroa2.h"
