#pragma once

// The NF-e complement of an invoice. The invoicing sale creates an empty
// one on first read and holds it; the invoice records give it its fields.
class TComplnfe {
public:
    TComplnfe() = default;
};
