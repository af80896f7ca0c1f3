#include "model/fiscal/pdv/cfesati.h"

#include "model/produto/cadastro/produto.h"

TCfesati::TCfesati() : produto_(std::make_shared<TProduto>()) {}

TCfesati::~TCfesati() = default;
