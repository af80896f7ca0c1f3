#pragma once

// The MOC city's answer to a cancellation: its messages, and the number of
// the NFS-e it cancelled.

#include "nfse/engine/processing/processa_nfse_bh.h"

class TClassProcessaNFSeMOC : public TClassProcessaNFSeBH {
public:
    using TClassProcessaNFSeBH::TClassProcessaNFSeBH;

    // The answer's messages are raised, nothing written; a number other than
    // the NFS-e's is refused; otherwise the RPS is cancelled (status 6) with
    // the answer kept, and the cancellation queued.
    void PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                          const QString& ArquivoRetorno, const QString& SerieNF);
};
