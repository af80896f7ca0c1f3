#pragma once

class TMotorPDVEnc;

// The installments screen of a counter sale ("Financiamento"), opened from
// the receivables page: the clerk types the entry, the rate and the number
// of installments, and the confirmed installments go into the closing
// state's lists. True when confirmed. With none registered it raises
// "Rotina não implementada!".
class IDialogoParLanc {
public:
    virtual ~IDialogoParLanc() = default;
    virtual bool Executar(TMotorPDVEnc& Fechamento) = 0;
};
