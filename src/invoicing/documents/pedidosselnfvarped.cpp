#include "invoicing/documents/pedidosselnfvarped.h"
