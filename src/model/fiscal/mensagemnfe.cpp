#include "model/fiscal/mensagemnfe.h"
