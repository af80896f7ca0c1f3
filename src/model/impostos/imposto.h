#pragma once

#include <QString>
#include <memory>

class TCOFINS;
class TCSLL;
class TICMS;
class TII;
class TINSS;
class TIPI;
class TIRRF;
class TISS;
class TPIS;
class TTribAproximados;

// The taxes of one item of a sale or invoice: its CFOP and NCM and one value
// holder per tax, which it owns. The tax engine fills it; the totals and the
// documents read it. A new one holds an empty holder of every tax.
class TImposto {
public:
    TImposto();
    TImposto(const TImposto&) = delete;
    TImposto& operator=(const TImposto&) = delete;
    ~TImposto();

    QString GetCFOP() const { return cfop_; }
    void SetCFOP(const QString& Valor) { cfop_ = Valor; }
    QString GetNCM() const { return ncm_; }
    void SetNCM(const QString& Valor) { ncm_ = Valor; }

    TISS* GetISS() const { return iss_.get(); }
    TCSLL* GetCSLL() const { return csll_.get(); }
    TIRRF* GetIRRF() const { return irrf_.get(); }
    TPIS* GetPIS() const { return pis_.get(); }
    TCOFINS* GetCOFINS() const { return cofins_.get(); }
    TINSS* GetINSS() const { return inss_.get(); }
    TIPI* GetIPI() const { return ipi_.get(); }
    TICMS* GetICMS() const { return icms_.get(); }
    // The import taxes; a new, zeroed holder when none is held.
    TII* GetII();
    void SetII(std::unique_ptr<TII> Valor);
    TTribAproximados* GetTributosAproximados() const { return tributosAproximados_.get(); }

private:
    QString cfop_;
    QString ncm_;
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
