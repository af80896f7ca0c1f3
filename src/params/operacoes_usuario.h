#pragma once

#include <QString>

class TSQLConnection;

namespace parametros {

// Filtro := the condition that limits CdOperC to the operation types the
// logged user may choose (" And CdOperC.CodOper In ('01','05')"); empty
// when the user may use all of them. Callers append it to their own
// statements over the operation types.
void FFiltroOperacoesUsuario(TSQLConnection* Conexao, QString& Filtro);

}  // namespace parametros
