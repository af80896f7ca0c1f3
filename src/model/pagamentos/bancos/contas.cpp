/*
 * Defaults the constructor and destructor where the bank, agency and branch headers are included.
 */
#include "model/pagamentos/bancos/contas.h"

#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/bancos.h"
#include "refdata/filiais/filiais.h"

TContas::TContas() = default;
TContas::~TContas() = default;
