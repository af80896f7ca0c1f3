#include "model/fiscal/transpnf.h"
