#include "model/fiscal/pdv/ecf_registroj1.h"
