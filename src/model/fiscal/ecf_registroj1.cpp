#include "model/fiscal/ecf_registroj1.h"
