#pragma once

#include "core/db/coluna_modelo.h"
#include "params/dao_parametros.h"

#include <QMetaType>
#include <QString>
#include <memory>

class TSQLConnection;

// One PARAMSPED row: a branch's settings of its digital tax bookkeeping
// (SPED), one row per branch. This system reads the accounting regime
// there (Regimecontabil "P" presumed profit, "R" real profit) and how
// presumed profit is appraised (Apuracaolucropres "C" on a cash basis), the
// fall-back when the branch register leaves the tax regime blank. The NF-e
// items read whether grades are detailed (Speddetalhamentodegrade "S" or
// blank) and the PIS/COFINS percentages of outgoing and incoming invoices.
class TParamsped {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Regimecontabil, {})
    MOVANTA_COLUNA(QString, Apuracaolucropres, {})
    MOVANTA_COLUNA(QString, Speddetalhamentodegrade, {})
    MOVANTA_COLUNA(double, Percpis, 0)
    MOVANTA_COLUNA(double, Perccofins, 0)
    MOVANTA_COLUNA(double, Percpisent, 0)
    MOVANTA_COLUNA(double, Perccofinsent, 0)
};

// PARAMSPED on the connection given (not owned), in whatever transaction the
// caller holds there.
class TParamspedDao : public TDaoParametros<TParamsped> {
public:
    explicit TParamspedDao(TSQLConnection* Conexao);

    // The branch's row as a new model of the caller's, or nullptr when the
    // branch has none. Database failures raise unchanged.
    std::unique_ptr<TParamsped> Busca(const QString& Codempresa);
};
