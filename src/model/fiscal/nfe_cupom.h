#pragma once

// The fiscal coupons an NF-e refers to, held by the invoicing sale; the
// invoice records give it its rows.
class TColNFeCupom {
public:
    TColNFeCupom() = default;
};
