#include "model/impostos/iss.h"
