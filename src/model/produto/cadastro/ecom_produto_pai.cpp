// The model's meta-object (moc output of the header) is compiled with the
// library from here.
#include "model/produto/cadastro/ecom_produto_pai.h"
