#pragma once

#include <QString>

class TCustomConnection;

// The service orders' reads (OS_OSCABECALHO with OS_OSENCERRAMENTO), on the
// connection given (not owned); database errors reach the caller.
class TConsultasOrdemServico {
public:
    // The id of the first service order closed into the order; empty when
    // none.
    static QString IdOSDoPedido(TCustomConnection* Conexao, const QString& TipoPedido, const QString& CodPedido,
                                const QString& CodCliente, const QString& CodEmpresa);
};
