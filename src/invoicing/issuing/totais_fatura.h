#pragma once

class TMotorFatura;

// The totals of the invoice: discounts, freight, insurance, other charges,
// the ICMS on freight and the reduced-base relief, freight and IPI in the
// total.
class TTotaisFatura {
public:
    explicit TTotaisFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by stock ---
    // A complement document whose taxes are typed in: operation letter "C"
    // or "D"; on an NF-e, not an adjustment of credit transfer or of
    // transport ST (NfeAjuste "1" or "2"), which compute their taxes.
    bool FComplementoImpostosInformados() const;

private:
    TMotorFatura& m_;
};

// --- added by stock ---
#include "invoicing/entryform/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "params/faturamento/cdoperc.h"

inline bool TTotaisFatura::FComplementoImpostosInformados() const
{
    const TCdoperc* op = m_.CdOperc() ? m_.CdOperc() : m_.Entrada().CdOperc();
    const QString letra = op ? op->GetTpoperacao() : m_.Entrada().TpOperacao();
    if (letra != QLatin1String("C") && letra != QLatin1String("D"))
        return false;
    const QString ajuste = op ? op->GetNfeajuste() : QString();
    return !m_.FUsaNFe || (ajuste != QLatin1String("1") && ajuste != QLatin1String("2"));
}
