#pragma once

// The transmitter of the ABRASF 2.04 city halls: each operation runs the
// signer on the request the NL generator wrote, with the verb and the city's
// web-service address of its kind (PARANFSEWS), stores the answer with its
// batch and hands it to the NL answer processor. A send is tried at most
// three times, 15 s apart, while no answer arrives.

#include "nfse/engine/transmission/transmite_nfse.h"

class TclassTransmiteNFSeNL : public TClassTransmiteNFSe {
public:
    using TClassTransmiteNFSe::TClassTransmiteNFSe;

    // The web-service kinds of the city's addresses.
    enum TipoWebServiceNL { EnvioLote = 2, Cancelamento = 5, ConsultaLote = 6, ConsultaRps = 7 };

    bool FEnviaRPS(int Lote) override;
    bool FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta) override;
    bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                      const QString& ArquivoPedido) override;
    // The consultation of one RPS of the batch: the signer's console
    // output, when it is the answer document, is rewritten into the answer
    // file as the layout's answer (NormalizaRetornoConsultaRps), stored with
    // the batch and processed.
    bool FConsultaNfseRPS(int Lote, const QString& ArquivoConsulta);
    // The answer document with a top-level ListaNfse left out and, under
    // each top-level element, a ListaNfse child replaced by its first
    // CompNfse; empty when the text is not XML.
    static QString NormalizaRetornoConsultaRps(const QString& Saida);
    // A batch consultation's answer already on disk, stored with the batch
    // and processed.
    bool ProcessaConsultaLoteRPS(int Lote, const QString& ArquivoRetorno);

private:
    // One consultation run: the answer stored with the batch; raised with
    // Prefixo. The situation's run logs only its failure, in its own words.
    void consulta(int Lote, const QString& Verbo, int Tipo, const QString& ArquivoConsulta,
                  const QString& ArquivoResposta, const QString& Prefixo, bool Normaliza = false,
                  bool Situacao = false);
};
