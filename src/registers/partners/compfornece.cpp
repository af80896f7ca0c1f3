#include "registers/partners/compfornece.h"
