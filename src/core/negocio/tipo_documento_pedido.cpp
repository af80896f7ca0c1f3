// The enumeration's meta-object (moc output of the header) is compiled with
// the core library from here.
#include "core/negocio/tipo_documento_pedido.h"
