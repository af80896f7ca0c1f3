#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/condicao_sql.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TColPrazoscontraentrega;
class TSQLConnection;

// A payment term that the branch's pre-sales may use for payment on
// delivery (a PRAZOSCONTRAENTREGA row).
class TPrazoscontraentrega {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
};

// Reads PRAZOSCONTRAENTREGA on the connection given (not owned).
class TPrazoscontraentregaDao : public TDaoParametros<TPrazoscontraentrega> {
public:
    explicit TPrazoscontraentregaDao(TSQLConnection* Conexao);

    // The branch's terms ordered by branch and term, or nullptr when it has
    // none; a code that is blank after trimming gives nullptr without a query.
    std::unique_ptr<TColPrazoscontraentrega> BuscaPorEmpresa(const QString& Codempresa);
    // The rows of "SELECT * FROM Prazoscontraentrega" with Filtro, when not
    // blank, after it (a WHERE and an ORDER BY); nullptr when no row
    // matches.
    std::unique_ptr<TColPrazoscontraentrega> Lista(const TCondicaoSQL& Filtro);
};
