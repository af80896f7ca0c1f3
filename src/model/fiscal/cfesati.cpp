/*
 * Gives each item its own TProduto from construction on.
 */
#include "model/fiscal/cfesati.h"

#include "model/produto/produto.h"

TCfesati::TCfesati() : produto_(std::make_shared<TProduto>()) {}

TCfesati::~TCfesati() = default;
