#include "registers/partners/class_cad_meta_vend.h"
