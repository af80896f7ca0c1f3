#pragma once

// The city generators the dispatcher hands out (the standard city's, NL's,
// São Paulo's and Campinas's have files of their own). Until a city's issue and
// cancellation are there, they answer "Rotina não implementada!" before
// anything is written, so no invoice is ever reported issued or cancelled
// when nothing did it. A branch served by the NFS-e component never reaches
// them: its generator carries EnvioPorControlador and the controller issues.

#include "nfse/engine/gera_xml_nfse.h"
#include "nfse/engine/gera_xml_nfse_bh.h"

class TClassGeraXMLNFSeNaoImplementada : public TClassGeraXMLNFSe {
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;
    void ProcessarEmissao() override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
};

// MOC builds on the standard city's documents; its own issue and
// cancellation are still to come.
class TClassGeraXMLNFSeMOC : public TClassGeraXMLNFSeBH {
public:
    using TClassGeraXMLNFSeBH::TClassGeraXMLNFSeBH;
    void ProcessarEmissao() override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;

    // After a send: up to 11 situation consultations 20 s apart, until the
    // city reports status 3 or more. Status 3 raises the batch's error list;
    // 4 fetches its NFS-e; anything else tells the user to consult the batch
    // later, without an error.
    void AguardaProcessamentoLote(int Lote);
};

