#pragma once

// The transmitter of the MOC city: the batch goes with "envialoterps",
// tried up to ten times, 15 s apart, while no answer arrives, and is
// processed as the standard city's; the consultations are the standard
// city's; the cancellation goes with "cancela" ("cancelamentocompleto" for
// an A3 certificate) and its answer is the MOC processor's.

#include "nfse/engine/transmission/transmite_nfse_bh.h"

class TClassTransmiteNFSeMOC : public TClassTransmiteNFSeBH {
public:
    using TClassTransmiteNFSeBH::TClassTransmiteNFSeBH;

    bool FEnviaRPS(int Lote) override;
    bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                      const QString& ArquivoPedido) override;
};
