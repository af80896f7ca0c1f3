#include "model/impostos/cfop.h"
