// The enumeration's meta-object (moc output of the header) is compiled with
// the parameters library from here.
#include "params/vendas/tipo_comissao_escalonada.h"
