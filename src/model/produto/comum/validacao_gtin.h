#pragma once

#include "core/funcoes/registro.h"

#include <QString>
#include <functional>

class TSQLConnection;

// The GTIN check of the tax configuration, which the product register's
// dialogs run on the barcodes of grades and units. The tax configuration
// registers it at start-up; a check asked for without it fails with "Rotina
// não implementada!" rather than passing a barcode nobody checked.
namespace validacaoGtin {

// Checks Codigo as a GTIN. With Perguntar, a refused code is reported and the
// user asked whether to keep it: true when it is valid or kept. Without, true
// only for a valid code; a failure of the check is raised.
struct Validador : FuncaoRegistrada<bool(const QString& Codigo, bool Perguntar)> {};

bool Valida(const QString& Codigo, bool Perguntar);

// Whether the logged branch checks the barcodes of product grades: it
// issues NF-e in layout "4.00", sends items without GTIN (branch key
// ENVIARSEMGTIN 1) and uses grade barcodes as references (PARANFE
// USARREFGRADE "S").
bool AplicaGrades(TSQLConnection* Conexao);
// The same for the barcodes of units (PARANFE USARREFUNIDADE 1).
bool AplicaUnidades(TSQLConnection* Conexao);

}  // namespace validacaoGtin
