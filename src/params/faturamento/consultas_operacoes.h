#pragma once

#include "params/faturamento/operacoes_usuario.h"

#include <QList>
#include <QString>

class TSQLConnection;

// The operations register as the user-operations screen reads it, on the
// connection given (not owned); database errors reach the caller.
class TConsultasOperacoes {
public:
    // The active operations by code, each marked when the user may use it.
    static QList<parametros::TOperacaoUsuario> OperacoesAtivasMarcadas(TSQLConnection* Conexao,
                                                                       const QString& Usuario);
};
