#pragma once

#include "core/db/coluna_modelo.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/csll.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/ii.h"
#include "model/impostos/tributos/inss.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/irrf.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/impostos/tributos/trib_aproximados.h"

#include <QMetaType>
#include <QString>
#include <memory>

// The taxes of one item of a sale or invoice: its CFOP and NCM and one value
// holder per tax, which it owns. The tax engine fills it; the totals and the
// documents read it, by name as well. A new one holds an empty holder of
// every tax. Writing a holder hands it over: the one held before is freed,
// and nil is stored as nil (only II is made anew when read while nil).
class TImposto {
    Q_GADGET
    MOVANTA_COLUNA(QString, CFOP, {})
    MOVANTA_COLUNA(QString, NCM, {})
    Q_PROPERTY(TISS* ISS READ GetISS WRITE SetISS)
    Q_PROPERTY(TCSLL* CSLL READ GetCSLL WRITE SetCSLL)
    Q_PROPERTY(TIRRF* IRRF READ GetIRRF WRITE SetIRRF)
    Q_PROPERTY(TPIS* PIS READ GetPIS WRITE SetPIS)
    Q_PROPERTY(TCOFINS* COFINS READ GetCOFINS WRITE SetCOFINS)
    Q_PROPERTY(TINSS* INSS READ GetINSS WRITE SetINSS)
    Q_PROPERTY(TIPI* IPI READ GetIPI WRITE SetIPI)
    Q_PROPERTY(TICMS* ICMS READ GetICMS WRITE SetICMS)
    Q_PROPERTY(TII* II READ GetII WRITE SetII)
    Q_PROPERTY(TTribAproximados* TributosAproximados READ GetTributosAproximados WRITE SetTributosAproximados)
public:
    TImposto();
    TImposto(const TImposto&) = delete;
    TImposto& operator=(const TImposto&) = delete;
    ~TImposto();

    TISS* GetISS() const { return iss_.get(); }
    void SetISS(TISS* Valor);
    TCSLL* GetCSLL() const { return csll_.get(); }
    void SetCSLL(TCSLL* Valor);
    TIRRF* GetIRRF() const { return irrf_.get(); }
    void SetIRRF(TIRRF* Valor);
    TPIS* GetPIS() const { return pis_.get(); }
    void SetPIS(TPIS* Valor);
    TCOFINS* GetCOFINS() const { return cofins_.get(); }
    void SetCOFINS(TCOFINS* Valor);
    TINSS* GetINSS() const { return inss_.get(); }
    void SetINSS(TINSS* Valor);
    TIPI* GetIPI() const { return ipi_.get(); }
    void SetIPI(TIPI* Valor);
    TICMS* GetICMS() const { return icms_.get(); }
    void SetICMS(TICMS* Valor);
    // The import taxes; a new, zeroed holder when none is held.
    TII* GetII();
    void SetII(TII* Valor);
    TTribAproximados* GetTributosAproximados() const { return tributosAproximados_.get(); }
    void SetTributosAproximados(TTribAproximados* Valor);

private:
    std::unique_ptr<TISS> iss_;
    std::unique_ptr<TCSLL> csll_;
    std::unique_ptr<TIRRF> irrf_;
    std::unique_ptr<TPIS> pis_;
    std::unique_ptr<TCOFINS> cofins_;
    std::unique_ptr<TINSS> inss_;
    std::unique_ptr<TIPI> ipi_;
    std::unique_ptr<TICMS> icms_;
    std::unique_ptr<TII> ii_;
    std::unique_ptr<TTribAproximados> tributosAproximados_;
};
