#pragma once

// The generator of the city halls of the ABRASF 2.04 layout (city-hall
// code 5): the batch send, its header, the batch and RPS consultations and
// the cancellation, in the layout's namespace, each request written to the
// engine's work folder as one line and validated against the installed
// schemas. The batch and the cancellation are signed by the signer program
// and carried to the city by the NL transmitter, which hands the answers to
// the NL processor.
//
// One transaction: once a batch's LOTENFSE/COMPLNFSE rows are written they
// are committed, before the batch leaves (the city may issue from then on);
// a failure before that leaves no batch rows.

#include "nfse/engine/generator/gera_xml_nfse.h"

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
    // Every batch built, signed, stored and sent; a batch the send's own
    // consultation left pending is consulted twice more, 3 s apart, and the
    // user is told to consult it later when it is still not issued. In the
    // per-branch installation (InstalacaoInterna) the rounds ask for the
    // batch's situation and nobody is told; a batch whose send or
    // consultation fails is asked for RPS by RPS (RealizaConsultaExcecao)
    // and is not removed: the issue goes on when every RPS answered.
    void ProcessarEmissao() override;
    // Three rounds in which each RPS of the batch is consulted at the city;
    // false when any consultation did not find its NFS-e.
    bool RealizaConsultaExcecao(TObjLoteRPS& Lote);
    // The batch has no row or its first row is not issued (status 5).
    bool FLotePendente(int Lote) const;
    void GerarXMLConsultaSituacao(int Lote) override;
    void GerarXMLConsultaNfseRps(TObjRPS& RPS, int Lote) override;
    void GerarXMLConsultaLote(int Lote) override;
    // The batch of the added RPS rebuilt from a batch consultation's answer
    // (its first NFS-e gives every RPS its number, series and type), signed
    // and stored, then that answer stored and processed as the batch's:
    // true, with the NFS-e's number. Failures are raised as "Falha ao
    // regerar RPS: \r" and the reason.
    bool RegerarNFSEdeXML(const QString& Arquivo, QString& NumeroNFSe) override;
    void GerarXMLCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                  const QString& Motivo) override;
    // Raises the schema's first complaint with its line and column.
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
    // One batch sent, then consulted while the city works on it.
    void enviaEConsulta(TObjLoteRPS& Lote, int Numero, bool Interna);
    // The batch consultation written to the file and sent.
    void consultaLote(int Lote, const QString& Arquivo);
    // Writes the request and validates it.
    void gravaEValida(const QString& Arquivo, const QString& Texto);

    int prefeitura_ = 5;
};
