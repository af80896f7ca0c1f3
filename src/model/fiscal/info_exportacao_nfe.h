#pragma once

// The export data of an NF-e. The invoicing sale creates an empty one on
// first read and holds it; the invoice records give it its fields.
class TInfoExportacaoNFE {
public:
    TInfoExportacaoNFE() = default;
};
