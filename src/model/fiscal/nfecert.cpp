#include "model/fiscal/nfecert.h"
