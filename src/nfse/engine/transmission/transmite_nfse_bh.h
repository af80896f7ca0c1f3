#pragma once

// The transmitter of the standard city: each operation writes the signer's
// command line for its request, runs the signer, checks what it answered
// and hands the city's answer to the standard return processor. A send is
// tried up to ten times, 15 s apart, while the city leaves no answer.

#include "nfse/engine/transmission/transmite_nfse.h"

class TClassTransmiteNFSeBH : public TClassTransmiteNFSe {
public:
    using TClassTransmiteNFSe::TClassTransmiteNFSe;

    bool FEnviaRPS(int Lote) override;
    bool FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                      const QString& ArquivoPedido) override;

    // The verb of a send: "enviocompleto" for an A3 certificate or city 2,
    // else "envialoterps" above three RPS or outside city 0, else "enviarps".
    static QString VerboEnvio(bool A3, int Prefeitura, int QuantidadeRPS);

private:
    // One consultation: the request sent once, the answer stored with the
    // batch and processed; the answer file deleted at the end.
    bool consulta(int Lote, const QString& ArquivoConsulta, bool Situacao);

    int prefeitura_ = 0;
};
