#pragma once

class IDialogosNfVarPed;
class TMotorNfVarPed;

// What the screen's opening does on the NF-e side: the documents left in
// contingency, the certificate's validity, the NF-e pending at the
// authority and, once per opening, the authority's certificate chain.
class TAberturaNFeNfVarPed {
public:
    explicit TAberturaNFeNfVarPed(TMotorNfVarPed& Motor) : m_(Motor) {}

    // Shown: the NF-e left in contingency are transmitted (listed, or
    // directly, as the branch's state says).
    void FormShowNFe(IDialogosNfVarPed& Dialogos);
    // Activated: the certificate's validity warning, the pending-NF-e
    // button, and once per opening the authority's certificate chain
    // (whose failures are only recorded).
    void FormActivateNFe(IDialogosNfVarPed& Dialogos);
    void btnStatusNfeClick(IDialogosNfVarPed& Dialogos);

private:
    TMotorNfVarPed& m_;
    bool CadeiaCertificadoAtualizada_ = false;
};
