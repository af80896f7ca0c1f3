#pragma once

// The import declaration data of an invoice or order. The invoicing sale
// creates an empty one (no declarations) on first read and holds it; the
// reference registers give it its declarations.
class TInfoImportacaoNFE {
public:
    TInfoImportacaoNFE() = default;

    // The invoice's AFRMM amount (COMPLNFE "Afrmm"), spread over the goods
    // items by the tax engine.
    double Afrmm = 0;
};
