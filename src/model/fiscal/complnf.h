#pragma once

// The complement of an invoice (the data of a walk-in customer). The
// invoicing sale creates an empty one on first read and holds it; the
// invoice records give it its fields.
class TComplnf {
public:
    TComplnf() = default;
};
