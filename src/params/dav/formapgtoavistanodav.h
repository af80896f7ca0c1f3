#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The payment forms that count as payment at sight in a DAV of the branch (a
// FORMAPGTOAVISTANODAV row): "S" counts the form as at sight.
class TFormapgtoavistanodav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Dinheiro, {})
    MOVANTA_COLUNA(QString, Cheque, {})
    MOVANTA_COLUNA(QString, Receber, {})
    MOVANTA_COLUNA(QString, Convenio, {})
    MOVANTA_COLUNA(QString, Ticket, {})
    MOVANTA_COLUNA(QString, Cartao, {})
    MOVANTA_COLUNA(QString, Depositos, {})
    MOVANTA_COLUNA(QString, Financeira, {})
    MOVANTA_COLUNA(QString, Creditos, {})
};

// Reads FORMAPGTOAVISTANODAV on the connection given (not owned).
class TFormapgtoavistanodavDao : public TDaoParametros<TFormapgtoavistanodav> {
public:
    explicit TFormapgtoavistanodavDao(TSQLConnection* Conexao);

    // The branch's first row, or nullptr when it has none.
    std::unique_ptr<TFormapgtoavistanodav> BuscaPorEmpresa(const QString& Codempresa);
};
