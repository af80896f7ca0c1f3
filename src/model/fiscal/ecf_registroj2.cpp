#include "model/fiscal/ecf_registroj2.h"
