// The models' meta-objects (moc output of the header) are compiled with the
// library from here.
#include "model/produto/cadastro/complementos/compprod.h"
