#pragma once

// The generator of the Campinas city hall (city-hall code 3): the batch
// request, the batch consultation and the cancellation of the city's
// layout, written to the engine's work folder as one line and carried by
// the Campinas transmitter. A send answers only the city's batch number, so
// every send is followed by batch consultations until its NFS-e arrive.
//
// One transaction: once a batch's LOTENFSE/COMPLNFSE rows are written they
// are committed, before the batch leaves; a failure before that leaves no
// batch rows.

#include "nfse/engine/generator/gera_xml_nfse.h"

#include <QString>

class TClassGeraXMLNFSeCMP : public TClassGeraXMLNFSe {
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;

    // The layout's base address: its namespaces are this followed by
    // "/WsNFe2/lote" and "/WsNFe2/tp".
    static const char* EnderecoBase() { return "http://localhost:8080"; }

    void ValidaRPS(TObjRPS& RPS) override;
    bool FGerarValidarXmlNfse(bool Previa) override;
    void ProcessarEmissao() override;
    // The situation consultation, in the ABRASF shape as São Paulo's.
    void GerarXMLConsultaSituacao(int Lote) override;
    void GerarXMLConsultaLote(int Lote) override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;

    QString DocumentoLote(const TObjLoteRPS& Lote) const;
    QString DocumentoConsultaLote(const QString& NumeroLote) const;
    QString DocumentoCancelamento(const QString& NumeroNFSe, const QString& NumNF, const QString& CodigoVerificacao,
                                  const QString& Motivo) const;
    // CIDADES.CODSIAFI of the branch's city: "Cadastre o código SIAFI no
    // cadastro da cidade de <name>." when it has none.
    QString CodigoSIAFIFilial() const;
};
