#include "model/impostos/tributos/csll.h"
