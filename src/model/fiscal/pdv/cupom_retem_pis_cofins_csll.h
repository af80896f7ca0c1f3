#pragma once

#include <QString>

class TSQLConnection;

// Whether a counter coupon (an order of type "56" of the branch and customer,
// not marked "X" as billed) imported into an invoice carries PIS, COFINS and
// CSLL withholding: its customer withholds them, and some item not cancelled
// with a PIS or COFINS rate, or with a withholding percentage of the order
// parameters, is a service, or is goods sold to a customer whose segment
// withholds them too.
bool FCupomRetemPisCofinsCsll(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                              const QString& CodCliente);
