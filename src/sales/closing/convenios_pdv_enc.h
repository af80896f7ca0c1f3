#pragma once

class TMotorPDVEnc;

// The page "Convênios" (`TabConvenio`): agreement cards into the closing's
// list; at the closing a CONVENCEFAT row and receivables per entry.
class TConveniosPDVEnc {
public:
    explicit TConveniosPDVEnc(TMotorPDVEnc& Motor);
    ~TConveniosPDVEnc();

    // F6: the page opened with the value still open and the cards listed.
    void BtConvenioClick();
    // Typing in `Codigo`: an empty code empties the lookup.
    void CodigoChange();
    // The plain exit acts only after Enter.
    void CodigoExit();
    bool CodigoExit2();
    // A card picked in the lookup: its code goes to `Codigo`.
    void MostraConvenioClick();
    // A lookup closed up (this one, and the deposit page's bank, agency and
    // account): the next control, unless the last key was Enter or Esc
    // (they move the focus themselves).
    void MostraConvenioCloseUp();
    void ValorConvExit();
    bool FValidaValorConvenio();
    void BtOkConvClick();
    void BtCancConvClick();
    // The closing, inside its transaction: the order's CONVENCEFAT rows and
    // the receivables of each entry.
    void PGravaConvenios();
    void Limpar();

private:
    TMotorPDVEnc& m_;
};
