// In the test programs that link the product models, the stock routines and
// the branch register reach the products' rows per branch through the
// models' own DAO, as they do in the program.
#include "model/produto/cadastro/complementos/compprod_dao.h"

namespace {
const bool registrado = [] {
    TCompprodDaoImpl::RegistrarNasRotinas();
    return true;
}();
}  // namespace
