#pragma once

// The transmitter of the São Paulo city hall: the signer signs each RPS and
// the request as it sends them ("enviocompleto", "cancelamentocompleto") to
// the branch's web-service address; the answer is stored with its batch and
// handed to the São Paulo processor. A send is tried up to ten times, 10 s
// apart, while no answer arrives.

#include "nfse/engine/transmite_nfse.h"

class TClassTransmiteNFSeSP : public TClassTransmiteNFSe {
public:
    using TClassTransmiteNFSe::TClassTransmiteNFSe;

    bool FEnviaRPS(int Lote) override;
    bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                      const QString& ArquivoPedido) override;
};
