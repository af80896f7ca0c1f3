#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// The two-character document types given to the receivables that a DAV of
// the branch generates, by kind of payment (a TIPODOCTOCONTASRECEBERDAV row).
class TTipodoctocontasreceberdav {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, TipoDocpgreceber, {})
    MOVANTA_COLUNA(QString, TipoDocpgconvenio, {})
    MOVANTA_COLUNA(QString, TipoDocpgcartao, {})
    MOVANTA_COLUNA(QString, TipoDocpgfinanceira, {})
};

// Reads TIPODOCTOCONTASRECEBERDAV on the connection given (not owned).
class TTipodoctocontasreceberdavDao : public TDaoParametros<TTipodoctocontasreceberdav> {
public:
    explicit TTipodoctocontasreceberdavDao(TSQLConnection* Conexao);

    // The branch's first row, or nullptr when it has none.
    std::unique_ptr<TTipodoctocontasreceberdav> BuscaPorEmpresa(const QString& Codempresa);
};
