#pragma once

class TMotorDigEmNf;

// The taxes of an item: its tax profile, CST, CFOP and CSOSN, and the small tax rules.
class TImpostosItemDigEmNf {
public:
    explicit TImpostosItemDigEmNf(TMotorDigEmNf& Motor) : m_(Motor) {}

    // --- stand-in of the item's IPI refresh, used by the item discount
    // (items/) until the IPI fields come ---
    // Nothing for an operation without IPI; for one with IPI the refresh
    // raises "Rotina não implementada!".
    void PAtualizaIPIItem();

private:
    TMotorDigEmNf& m_;
};
