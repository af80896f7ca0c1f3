#include "model/fiscal/ecf_registroa2.h"
