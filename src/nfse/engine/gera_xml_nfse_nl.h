#pragma once

// The generator of the city halls of the ABRASF 2.04 layout (city-hall
// code 5): the batch send, its header, the batch and RPS consultations and
// the cancellation, in the layout's namespace, each request written to the
// engine's work folder as one line and validated against the installed
// schemas. Signing and sending go through the signer program; until its
// exchange for this layout is there, an issue or cancellation that would
// sign answers "Rotina não implementada!" before any row is written.

#include "nfse/engine/gera_xml_nfse.h"

#include <QString>

class TClassGeraXMLNFSeNL : public TClassGeraXMLNFSe {
public:
    TClassGeraXMLNFSeNL(TSQLConnection* Conexao, const QString& CodEmpresa);

    static const char* Namespace() { return "http://www.abrasf.org.br/nfse.xsd"; }

    // Completes the RPS from the branch's settings and refuses one that
    // lacks what the city hall requires.
    void ValidaRPS(TObjRPS& RPS) override;
    // Builds and validates the batch requests (Previa: nothing numbered,
    // signed or stored). True when every batch went through.
    bool FGerarValidarXmlNfse(bool Previa) override;
    void ProcessarEmissao() override;
    void GerarXMLConsultaSituacao(int Lote) override;
    void GerarXMLConsultaNfseRps(TObjRPS& RPS, int Lote) override;
    void GerarXMLConsultaLote(int Lote) override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
    // Raises "Ao validar o XML, foi encontrado o erro: " and the schema's
    // complaint.
    void ValidarXML(const QString& Arquivo) override;

    // The requests' texts, as written to their files.
    QString DocumentoLote(TObjLoteRPS& Lote);
    QString DocumentoCabecalho() const;
    QString DocumentoConsultaLote(const QString& Protocolo) const;
    QString DocumentoConsultaRps(const TObjRPS& RPS) const;
    QString DocumentoCancelamento(const QString& NumeroNFSe) const;

    // The request files, in the engine's work folder.
    static QString ArquivoLote(const QString& Lote);
    static QString ArquivoCabecalho();

private:
    // COMPLNFSE.PROTOCOLO of the batch; "Lote não encontrado!" without a row.
    QString protocoloDoLote(int Lote) const;
    // Writes the request and validates it.
    void gravaEValida(const QString& Arquivo, const QString& Texto);

    int prefeitura_ = 5;
};
