#pragma once

// The city generators the dispatcher hands out besides those with files of
// their own (the standard city's, NL's, São Paulo's and Campinas's): MOC's,
// and one whose issue and cancellation answer "Rotina não implementada!"
// before anything is written. A branch served by the NFS-e component never
// reaches them: its generator carries EnvioPorControlador and the
// controller issues.

#include "nfse/engine/generator/gera_xml_nfse.h"
#include "nfse/engine/generator/gera_xml_nfse_bh.h"

class TClassGeraXMLNFSeNaoImplementada : public TClassGeraXMLNFSe {
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;
    void ProcessarEmissao() override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
};

// MOC: the standard city's version 1 engine with documents of its own, in
// no namespace and without Id attributes, each RPS signed on its own, sent
// through the MOC transmitter and awaited through up to eleven situation
// consultations. It writes no G2KA file.
class TClassGeraXMLNFSeMOC : public TClassGeraXMLNFSeBH {
public:
    using TClassGeraXMLNFSeBH::TClassGeraXMLNFSeBH;
    // Previa: nothing signed or stored.
    bool FGerarValidarXmlNfse(bool Previa) override;
    void ProcessarEmissao() override;
    void GerarXMLConsultaSituacao(int Lote) override;
    void GerarXMLConsultaLote(int Lote) override;
    // The branch's own row must be issued (status 4 or 5); otherwise "Nota
    // de serviço eletrônica com status diferente de processado ou
    // faturado.".
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
    // Nothing to validate: the city takes no schema.
    void ValidarXML(const QString& Arquivo) override;
    void GerarXMLRPS(TObjLoteRPS& Lote, QString& Xml) override;
    void MontaInfRps(QXmlStreamWriter& W, const TObjRPS& RPS) override;

    // After a send: up to 11 situation consultations 20 s apart, until the
    // city reports status 3 or more. Status 3 raises the batch's error list;
    // 4 fetches its NFS-e; anything else tells the user to consult the batch
    // later, without an error.
    void AguardaProcessamentoLote(int Lote);

private:
    // The consultation document of the batch, sent by the standard city's
    // transmitter.
    void consultaMOC(int Lote, bool Situacao);
    bool a3MOC_ = false;
    bool previaMOC_ = false;
};

