#include "model/impostos/csll.h"
