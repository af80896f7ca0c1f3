#include "registers/partners/meta.h"
