#include "model/impostos/tributos/iss.h"
