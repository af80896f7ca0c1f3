/*
 * Builds a new branch with its own empty city and state objects.
 */
#include "refdata/filiais.h"

TFiliais::TFiliais() : cidade_(std::make_unique<TCidades>()), uf_(std::make_unique<TEstados>()) {}

TFiliais::~TFiliais() = default;
