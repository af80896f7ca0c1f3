#include "model/fiscal/notas/transpnf.h"
