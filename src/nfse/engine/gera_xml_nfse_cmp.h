#pragma once

// The generator of the Campinas city hall (city-hall code 3): the batch
// request, the batch consultation and the cancellation of the city's
// layout, written to the engine's work folder as one line. Until the
// signer's exchange for this layout is there, an issue, a consultation or
// a cancellation that would send answers "Rotina não implementada!" before
// any row is written.

#include "nfse/engine/gera_xml_nfse.h"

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
