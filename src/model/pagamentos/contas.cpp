/*
 * Defaults construction and destruction here, after the related types' headers are included.
 */
#include "model/pagamentos/contas.h"

#include "model/pagamentos/agencia.h"
#include "model/pagamentos/bancos.h"
#include "refdata/filiais.h"

TContas::TContas() = default;
TContas::~TContas() = default;
