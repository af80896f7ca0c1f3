#pragma once

// The generator of the São Paulo city hall (city-hall code 1 with the G2KA
// integration on): the single and batch RPS requests and the cancellation
// of the city's own layout, written to the engine's work folder as one
// line. The city validates them; the signer signs each RPS and the request
// as the São Paulo transmitter sends them.
//
// One transaction: once a batch's LOTENFSE/COMPLNFSE rows are written they
// are committed, before the batch leaves; a failure before that leaves no
// batch rows.

#include "nfse/engine/generator/gera_xml_nfse.h"

#include <QString>

class TClassTransmiteNFSeSP;

class TClassGeraXMLNFSeSP : public TClassGeraXMLNFSe {
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;

    static const char* Namespace() { return "http://www.prefeitura.sp.gov.br/nfe"; }

    void ValidaRPS(TObjRPS& RPS) override;
    // Builds the request of every batch (Previa: nothing numbered or
    // stored). True when a batch was built.
    bool FGerarValidarXmlNfse(bool Previa) override;
    void ProcessarEmissao() override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
    // The batch's situation and batch consultations, in the ABRASF shape
    // (provider and the batch's protocol), sent through the transmitter;
    // "Lote não encontrado!" without the batch's row.
    void GerarXMLConsultaSituacao(int Lote) override;
    void GerarXMLConsultaLote(int Lote) override;


    // The request of a batch: "PedidoEnvioRPS" for one RPS, else
    // "PedidoEnvioLoteRPS" with the totals of the invoices behind its first
    // RPS.
    QString DocumentoLote(const TObjLoteRPS& Lote) const;
    QString DocumentoCancelamento(const QString& NumeroNFSe) const;
};
