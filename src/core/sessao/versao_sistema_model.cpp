// The model's meta-object (moc output of the header) is compiled with the
// core library from here.
#include "core/sessao/versao_sistema_model.h"
