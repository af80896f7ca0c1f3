#pragma once

// The service-invoice controller of the component path: the branches whose
// city hall the NFS-e component serves issue, consult and cancel their
// NFS-e through it. It loads the stored invoice, takes the batch and RPS
// numbers, finds the certificate, runs the send logic (shown in the send
// window when one is registered) and records each attempt in NFSAIDC,
// LOTENFSE and COMPLNFSE in one transaction.
//
// An issue whose answer carries an NFS-e number is issued (status 5) even
// when the city hall added alerts: they are shown to the user, and the
// invoice keeps its NFS-e. Any other answer records a failed attempt
// (status 0) under a fresh batch number.

#include <QString>

class TNfsaidc;
class TSQLConnection;
class TVendaNF;

class TNFSEACBRController {
public:
    // Conexao: the attachment everything is read and written on (not owned).
    explicit TNFSEACBRController(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Issues the NFS-e of a saved sale; Mensagem empty means issued.
    void TransmiteNFSeACBR(TVendaNF& VendaNF, QString& NumeroNFSe, QString& Mensagem);
    // Cancels the NFS-e of an invoice of the logged branch; Mensagem empty
    // means cancelled (status 6).
    void CancelarNFSe(const QString& NumNF, const QString& Serie, QString& Mensagem);
    // Consults the NFS-e of an invoice of the logged branch by its RPS;
    // Mensagem holds the error list. XmlRetorno, when given, gets the answer.
    void ConsultarNFSe(const QString& NumNF, const QString& Serie, QString& Mensagem,
                       QString* XmlRetorno = nullptr);
    // The text shown after a successful cancellation.
    void RetornarMensagemCancelamento(const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                                      QString& Mensagem);
    // The branch issues through the component.
    bool UtilizaACBr(const QString& CodEmpresa);

    // PARANFSE.PREFEITURA of the logged branch; 0 when it has no row. A
    // failure is raised again as its message, a line break and its class.
    int RetornaPrefeitura() const;
    // The serial of the certificate this workstation signs with for the
    // logged branch: its own row's, else the branch's first row's, from the
    // serial column or else the SERIECERTIFICADO line of the stored text
    // (read in memory).
    void RetornarNumeroSerieCertificado(QString& Serie);
    // 0 the RPS series, 1 the RPS type, 2 the next RPS number, 3 the next
    // batch number, all of the logged branch; 2 and 3 take a number.
    void RetornarSequencia(int Tipo, QString& Valor);
    // The status of the invoice's first LOTENFSE row.
    void AtualizarStatusLote(const TNfsaidc* Nfsaidc, int Status);
    // The ISS figures of an NFS-e answer; an output whose element the answer
    // lacks keeps its value.
    void RetornarDadosISSXml(const QString& Xml, double& Aliquota, bool& IssRetido, double& BaseCalculo,
                             double& ValorLiquido, double& ValorIss);

private:
    // The consultation of one RPS of the logged branch through the send
    // logic; XmlRetorno, when given, gets the answer.
    void consultaPorRps(int NumeroRPS, QString& Mensagem, QString* XmlRetorno);

    TSQLConnection* conexao_;
};
