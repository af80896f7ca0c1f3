#pragma once

#include "core/db/dao_tabela.h"
#include "refdata/financeiro/contact.h"

#include <memory>

class TCustomConnection;

// What the chart-of-accounts chooser asks for: the branch's accounts when
// accounts are kept per branch, the posting and balance natures ("C" or "D"
// also take "I"; "I" only "I"; empty: any), analytic accounts only, and the
// order (0 analytic code, 1 reduced number, 2 description; without accounts
// per branch the description order has the branch as second key).
struct TFiltroContas {
    bool PorFilial = false;
    QString CodEmpresa;
    QString NatLancamentos;
    QString NatSaldo;
    bool PermiteSintetica = true;
    int Ordem = 2;
};

// Reads CONTACT on the connection given (not owned). Database errors reach
// the caller unchanged.
class TContactDao : public db::TDaoModelo<TContact> {
public:
    explicit TContactDao(TCustomConnection* Conexao);

    std::unique_ptr<TColContact> Lista(const TFiltroContas& Filtro);

    // CONTAANAL of the reduced account; empty when there is none.
    QString ContaAnaliticaDaReduzida(int ContaRedu);
};
