// The models' meta-objects (moc output of the header) are compiled with the
// library from here.
#include "refdata/filiais/alerta_fiscal.h"
