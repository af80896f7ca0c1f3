// The model's meta-object (moc output of the header) is compiled with the
// library from here.
#include "model/produto/precos/preco_custo_venda_calculado.h"
