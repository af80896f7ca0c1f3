// The model's meta-object (moc output of the header) is compiled with the
// library from here.
#include "registers/customers/local_entrega.h"
