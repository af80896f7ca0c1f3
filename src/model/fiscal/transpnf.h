#pragma once

// The transport data of an invoice. The invoicing sale creates an empty
// one on first read and holds it; the invoice records give it its fields.
class TTranspnf {
public:
    TTranspnf() = default;
};
