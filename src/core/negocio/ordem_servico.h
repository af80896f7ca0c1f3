#pragma once

#include <QString>

class TCustomConnection;

// The id (IDOS_OSCABECALHO) of the closed service order of that order
// type, branch and customer that was closed into the order CodPedido; empty
// when there is none.
QString PRetornaIdOS(TCustomConnection* Conexao, const QString& TipoPedido, const QString& CodPedido,
                     const QString& CodCliente, const QString& CodEmpresa);
