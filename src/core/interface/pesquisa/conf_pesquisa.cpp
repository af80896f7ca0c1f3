// The model's meta-object (moc output of the header) is compiled with the
// library from here.
#include "core/interface/pesquisa/conf_pesquisa.h"
