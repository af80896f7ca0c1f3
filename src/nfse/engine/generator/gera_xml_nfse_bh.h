#pragma once

// The standard city's generator (city hall 0, and 2, which takes the same
// layout in a namespace of its own): it checks and completes each RPS,
// writes the RPS, batch, consultation and cancellation requests, has the
// signer sign them, validates them against the installed schemas and drives
// the standard transmitter, which sends them and stores the answers.
//
// One transaction: once a batch's LOTENFSE/COMPLNFSE rows are written they
// are committed, before the batch leaves (the city may issue from then on);
// a failure before that leaves no batch rows.

#include "nfse/engine/generator/gera_xml_nfse.h"

class QXmlStreamWriter;

class TClassGeraXMLNFSeBH : public TClassGeraXMLNFSe {
public:
    using TClassGeraXMLNFSe::TClassGeraXMLNFSe;

    void ValidaRPS(TObjRPS& RPS) override;
    // Previa: the documents built, the next batch number only peeked,
    // nothing signed and nothing stored.
    bool FGerarValidarXmlNfse(bool Previa) override;
    void ProcessarEmissao() override;
    void GerarXMLConsultaSituacao(int Lote) override;
    void GerarXMLConsultaLote(int Lote) override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
    void ValidarXML(const QString& Arquivo) override;
    void GerarXMLRPS(TObjLoteRPS& Lote, QString& Xml) override;
    // The RPS's InfRps, in the writer's open element.
    virtual void MontaInfRps(QXmlStreamWriter& W, const TObjRPS& RPS);

    QString RetornaNamespace() const;
    void GerarCabecalho();
    // "1401" -> "14.01", "107" -> "1.07"; a code with a "." stays.
    static QString FormataItemListaServico(const QString& Codigo);
    // "rps" + number + series + type.
    static QString IdentificacaoRPS(const TObjRPS& RPS);

    bool FConsultaLoteNecessaria(int Lote);

protected:
    int prefeitura_ = 0;
    void lePrefeitura();
    // What an InfRps holds from its identification to its taker.
    void montaDadosInfRps(QXmlStreamWriter& W, const TObjRPS& RPS);
    void montaServico(QXmlStreamWriter& W, const TObjRPS& RPS);
    void montaTomador(QXmlStreamWriter& W, const TObjRPS& RPS);

private:
    void consulta(int Lote, bool Situacao);
    // Each RPS of the batch consulted on its own; a smart-card failure is
    // told while fewer than two batch consultations were made.
    void consultaRPSDoLote(TObjLoteRPS& Lote, int ConsultasDoLote);
    // Of the run under way.
    bool a3_ = false;
    bool previa_ = false;
    bool g2ka_ = false;
};
