#pragma once

// The base of the NFS-e transmitters: the signer program's settings file
// (QVD_NFSe.ini beside the program), the environment and web-service address
// of a batch or an NFS-e, and the storing of the signer's answer with its
// batch. Each city-hall variant implements the four operations.
//
// The certificate's password never goes into the settings file: the signer
// takes it from the workstation's environment. The file is readable by its
// owner only.

#include <QString>
#include <QStringList>

class TSQLConnection;

class TClassTransmiteNFSe {
public:
    // Conexao is not owned. Writes the signer's settings file.
    TClassTransmiteNFSe(TSQLConnection* Conexao, const QString& CodEmpresa);
    virtual ~TClassTransmiteNFSe() = default;

    virtual bool FEnviaRPS(int Lote);
    virtual bool FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta);
    virtual bool FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta);
    virtual bool FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                              const QString& ArquivoCancelamento);

    // The batch a send carries: its number as stored, its request and its
    // RPS count, of rows at status 0, 1 or 3; "Nenhum lote de RPS a ser
    // transmitido!" when there is none (a batch sent and waiting, or issued).
    struct TLoteATransmitir {
        QString Lote;
        QString Documento;
        int Quantidade = 0;
    };
    TLoteATransmitir LoteATransmitir(int Lote) const;
    // Runs the signer's send until its answer file exists, at most
    // Tentativas times, waiting EsperaMs after a run that left none; the
    // console output of each run is kept beside the answer. A smart-card
    // failure is raised. Answers the last console output.
    // With MetodoLog, each attempt and the count are written to the log
    // under that method's name.
    QString EnviaAteResponder(const QString& Comando, const QString& Resposta, bool A3, int Tentativas, int EsperaMs,
                              const QString& MetodoLog = {});
    // Rewrites the signer's settings file from the branch's stored
    // certificate text and its settings.
    void GravaIniAssinador();
    QString RetornaLog() const;
    QString TipoAmbienteLote(int Lote) const;
    QString TipoAmbienteNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF) const;
    // Ambiente "1" production, else test; type 0 the branch's own addresses,
    // a larger type the city hall's web service of that type.
    QString URLWebService(const QString& Ambiente, int TipoWebService) const;
    // Stores the answer file's text (and the signed batch, when given) with
    // the batch, in a transaction of its own.
    void GravaRetornoXML(int Lote, const QString& ArquivoRetorno, const QString& ArquivoLoteAssinado);
    // The text without "/ABRASF/arquivos": the longer form of the ABRASF
    // namespace brought to the one the answer readers take.
    static QString RemoveCaminhoABRASF(const QString& Texto);

    // The NFS-e e-mail (transmite_nfse_email.cpp): the issued NFS-e of the
    // invoice, as a PDF and as its XML, to the invoice's (else the
    // customer's) address and the customer's contacts that take invoices,
    // each address once. Failures are shown as information.
    void EnviarEmailNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF);
    // PARANFSE.DIRETORIOXML of the logged branch, else the program folder;
    // with its separator at the end.
    QString DiretorioXmlNFSe() const;
    static QString CorpoEmailHTML(const QString& Nome, const QString& NumeroNFSe, const QString& Portal,
                                  const QString& Cnpj, const QString& CodigoVerificacao);
    static QString CorpoEmailTexto(const QString& Nome, const QString& NumeroNFSe, const QString& Portal,
                                   const QString& Cnpj, const QString& CodigoVerificacao);

    const QString& CodEmpresa() const { return codEmpresa_; }
    bool LogAtivo() const { return logAtivo_; }

protected:
    // One operation: the progress window shown while it lasts; the work
    // files named deleted and the window closed on every way out.
    struct TOperacaoTransmissao {
        QStringList arquivos;
        TOperacaoTransmissao();
        ~TOperacaoTransmissao();
    };

    TSQLConnection* Conexao;

private:
    QString codEmpresa_;
    bool logAtivo_ = false;
};
