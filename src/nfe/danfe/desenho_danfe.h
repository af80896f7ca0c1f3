#pragma once

#include "nfe/danfe/documento_danfe.h"

// The published DANFE layout drawn from a document, in the variant its
// project names: portrait with the receipt stub on top, or landscape; with
// or without the item discount columns; with a payment block of 4, 8 or 12
// slots; the "Ref" twins head the code column with the product reference.
// The first page carries the recipient, payment, tax, transport, service
// tax and additional data blocks; every page carries the issuer's header
// with the access key as a Code 128 (set C) bar code and its share of item
// lines.
class TDesenhoDanfe {
public:
    static QList<TPaginaDanfe> FPaginas(const TDocumentoDanfe& Documento);
};
