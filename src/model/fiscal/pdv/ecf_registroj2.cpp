#include "model/fiscal/pdv/ecf_registroj2.h"
