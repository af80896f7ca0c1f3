#pragma once

// The transmitter of the ABRASF 2.04 city halls: each operation runs the
// signer on the request the NL generator wrote, with the verb and the city's
// web-service address of its kind (PARANFSEWS), stores the answer with its
// batch and hands it to the NL answer processor. A send is tried at most
// three times, 15 s apart, while no answer arrives.

#include "nfse/engine/transmite_nfse.h"

class TclassTransmiteNFSeNL : public TClassTransmiteNFSe {
public:
    using TClassTransmiteNFSe::TClassTransmiteNFSe;

    // The web-service kinds of the city's addresses.
    enum TipoWebServiceNL { EnvioLote = 2, Cancelamento = 5, ConsultaLote = 6 };

    bool FEnviaRPS(int Lote) override;
    bool FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                      const QString& ArquivoPedido) override;
    // A batch consultation's answer already on disk, stored with the batch
    // and processed.
    bool ProcessaConsultaLoteRPS(int Lote, const QString& ArquivoRetorno);

private:
    // One consultation run: the answer stored with the batch; raised with
    // Prefixo.
    void consulta(int Lote, const QString& Verbo, int Tipo, const QString& ArquivoConsulta,
                  const QString& ArquivoResposta, const QString& Prefixo);
};
