#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The payment forms a DAV of the branch offers (a FORMAPAGTODAV row): "S"
// offers cash, cheque, receivable, covenant, ticket, card, finance company,
// customer credit or deposit; CarteiraDigital 1 offers digital wallets.
class TFormapagtodav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Dinheiro, {})
    MOVANTA_COLUNA(QString, Cheque, {})
    MOVANTA_COLUNA(QString, Receber, {})
    MOVANTA_COLUNA(QString, Convenio, {})
    MOVANTA_COLUNA(QString, Ticket, {})
    MOVANTA_COLUNA(QString, Cartao, {})
    MOVANTA_COLUNA(QString, Financeira, {})
    MOVANTA_COLUNA(QString, Creditos, {})
    MOVANTA_COLUNA(QString, Depositos, {})
    MOVANTA_COLUNA_F(int, CarteiraDigital, 0, "nova")
};

// Reads FORMAPAGTODAV on the connection given (not owned).
class TFormapagtodavDaoImpl : public TDaoParametros<TFormapagtodav> {
public:
    explicit TFormapagtodavDaoImpl(TSQLConnection* Conexao);

    // The branch's row, or nullptr when it has none. CARTEIRADIGITAL is read
    // only when the table has it; every other column must exist.
    std::unique_ptr<TFormapagtodav> BuscaPorEmpresa(const QString& Codempresa);
};
