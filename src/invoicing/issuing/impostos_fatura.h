#pragma once

class TMotorFatura;
class TPedidoi;
class TVendaNF;

// --- added by checks and numbering ---
// The ST of one item: its base and value.
struct TResultadoSTItem {
    double BaseST = 0;
    double ValorST = 0;
};

// The ICMS ST of the items, the import base, the typed-in tax values and the
// service retentions.
class TImpostosFatura {
public:
    explicit TImpostosFatura(TMotorFatura& Motor) : m_(Motor) {}

    // --- added by checks and numbering ---
    // The INSS rate typed: not negative, not above 100 when withheld.
    bool FValidaPercentualINSS();
    // Services without an ISS rate are confirmed by the clerk.
    bool FConfirmaAliquotaISSZerada();
    // The header CFOP is an import's (and the operation no sales return).
    bool FOperacaoImportacao();
    bool FValidaAliquotaFCP();
    bool FValidaAliquotaICMS();
    // The ST of the item as the tax engine computed it for the document.
    void PCalculaSTItem(const TPedidoi& Item, TResultadoSTItem& Resultado);
    bool FVerificaSomaST(TVendaNF* Venda);

private:
    TMotorFatura& m_;
};
