#pragma once

#include "support/certificados_teste.h"
#include "support/servidor_http_falso.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>

// A stand-in for the tax authority's NF-e web services: HTTPS on 127.0.0.1
// on a thread of its own, with certificates made by openssl for the test
// (a client without a certificate of the test's authority is refused in the
// handshake). It answers the SOAP 1.2 requests of the signer program in the
// published layouts of version 4.00: service status, lot sending (103 with
// a receipt, or 104 with the protocol), lot result (105 while the lot is
// "in process", then 104 with one protocol per NF-e of the lot), situation
// query. A lot whose emit CNPJ is not the client certificate's is refused
// with 213, and one that fails the test's checks with their cStat. What it
// answers is scripted by the test.
class AutoridadeNFeFalsa {
public:
    explicit AutoridadeNFeFalsa(const QString& Pasta);

    bool valido() const { return certificados_.valido() && servidor_ != nullptr; }
    // "https://127.0.0.1:<port>/ws/<Servico>"
    QString url(const QString& Servico) const;
    // The folder holding only the authority that signed the server's and
    // the client's certificates.
    QString pastaAutoridades() const { return pastaAutoridades_; }
    // The client's PKCS#12 file (common name "LOJA TESTE") and its password.
    QString clientePfx() const { return certificados_.clientePfx(); }
    // The client's certificate (PEM), whose key signs the documents.
    QString clienteCertificado() const { return certificados_.clienteCertificado(); }
    static QString senhaPfx() { return CertificadosTeste::senhaPfx(); }
    static QString nomeCliente() { return QStringLiteral("LOJA TESTE"); }

    // retConsStatServ's cStat (107 unless changed).
    void definirStatusServico(const QString& CStat);
    // The lot answer: "103" (received: the result is polled), "104" (the
    // protocol comes with it, synchronous lots only) or any refusal.
    void definirEnvio(const QString& CStat);
    // How many result polls answer 105 before the 104.
    void definirProcessamento(int Vezes);
    // The protocols' cStat, one per NF-e of the lot in their order (the last
    // repeats; "100" unless changed).
    void definirProtocolos(const QStringList& CStats);
    // The situation query's cStat (100 unless changed; its protocol is the
    // one of the last authorisation, or a fixed one).
    void definirSituacao(const QString& CStat);
    // The voiding answer's cStat (102 unless changed).
    void definirInutilizacao(const QString& CStat);
    // The event's cStat inside a lot answer of 128 (135 unless changed),
    // and the key it names (the request's when empty).
    void definirEvento(const QString& CStat, const QString& Chave = {});
    // The EPEC events' cStat inside a lot answer of 128 (136 unless
    // changed), one retEvento per evento sent.
    void definirEPEC(const QString& CStat);

    // The checks a lot passes before it is received, besides the CNPJ of
    // each emit against the client certificate's (213): a refusal's cStat
    // ("215" schema, "297" signature), or empty. None unless set.
    using VerificacaoLote = std::function<QString(const QString& Lote)>;
    void definirVerificacaoLote(VerificacaoLote Verificacao);

    // The next request is answered by R, whatever it asks (a raw answer: a
    // malformed chunk, an oversized body, no answer at all).
    void responderUmaVez(const ServidorHttpFalso::Resposta& R) { servidor_->responder(R); }

    QList<ServidorHttpFalso::Requisicao> requisicoes() const { return servidor_->requisicoes(); }
    // The requests' messages (the element inside nfeDadosMsg) for the
    // service of that WSDL name, in their order.
    QStringList mensagens(const QString& Servico) const;

    // The number of the protocol handed out for the key; empty when none.
    QString protocoloDe(const QString& Chave) const;

    // The standard city's NFS-e web service on the same server, in the
    // ABRASF version 1 layout (its long namespace): "https://127.0.0.1:
    // <port>/nfse". Each operation (GerarNfse, RecepcionarLoteRps,
    // ConsultarSituacaoLoteRps, ConsultarLoteRps, CancelarNfse) answers by
    // its script, one step per request, the last repeating: "ok" (the RPS
    // issued, the batch received, situation 4, the NFS-e of the batch, the
    // cancellation confirmed), "silencio" (HTTP 503 without body: no
    // answer), "processando" (situation 2), "parcial" (the NFS-e of the
    // batch but its last RPS), "perdido" (done as "ok", then answered as
    // "silencio") or a message code ("E160": a refusal with that message).
    QString urlNFSe() const;
    void definirCidade(const QString& Operacao, const QStringList& Passos);
    // The ISS rate (fraction, as in the RPS) the city puts in every NFS-e;
    // empty: the RPS's own.
    void definirAliquotaCidade(const QString& Aliquota);
    // ConsultarNfsePorRps on the standard city's address answers in the
    // ABRASF 2 layout, by the same script: "ok" (the NFS-e of the RPS, its
    // number given at its first issue), "semnumero" (the NFS-e with an empty
    // number), "silencio" or a message code. The declaration carries the
    // service the test set for that RPS number, else a service of 100.00.
    void definirServicoRps(const QString& NumeroRps, const QString& Servico, const QString& ValorLiquido);
    // The ABRASF 2.04 city's web service on the same server: "https://
    // 127.0.0.1:<port>/nfse204". RecepcionarLoteRps, ConsultarLoteRps and
    // CancelarNfse answer in that layout by the same scripts: "ok" (the
    // batch received; situation 4 with the batch's NFS-e; the cancellation
    // confirmed), "silencio", "processando" (situation 2) or a message
    // code. ConsultarNfsePorRps answers, by its script, the NFS-e of the RPS
    // of that number among the batches received ("ok"), or a message.
    // The NFS-e numbers are shared with the standard city's.
    QString urlNFSe204() const;
    // The São Paulo city's web service ("…/nfsesp"): a send (PedidoEnvioRPS,
    // PedidoEnvioLoteRPS) answers its success and one key per RPS, a
    // cancellation its success. Script steps (definirCidade, by the
    // signer's operation): "ok", "silencio", "negado" (no success, no
    // error) or error codes separated by commas, one Erro block each.
    QString urlNFSeSP() const;
    // The Campinas city's web service ("…/nfsecmp"): a send answers the
    // city's batch number, a batch consultation the keys of that batch's RPS
    // ("processando": the alert that the batch is not processed yet;
    // "recusado": another alert), a cancellation its success; "negado" and
    // "silencio" as for São Paulo, any other step an error of that code.
    QString urlNFSeCMP() const;
    // The requests' documents (nfseDadosMsg) of that operation, in order.
    QStringList documentosNFSe(const QString& Operacao) const;
    // The answer documents the city gave, in order.
    QStringList respostasNFSe() const;
    // The NFS-e number the city gave the RPS of that number; empty when none.
    QString nfseDoRps(const QString& NumeroRps) const;

private:
    QByteArray responderNFSe(const QByteArray& Operacao, const QString& Passo, const QString& Dados);
    QByteArray compNfse(const QString& Rps);
    QByteArray responderNFSe204(const QByteArray& Operacao, const QString& Passo, const QString& Dados);
    QByteArray compNfse204(const QString& Declaracao);
    QByteArray responderNFSeSP(const QByteArray& Operacao, const QString& Passo, const QString& Dados);
    QByteArray responderNFSeCMP(const QByteArray& Operacao, const QString& Passo, const QString& Dados);
    QString passoCidade(const QByteArray& Operacao);
    QString numeroNfseDoRps(const QString& NumeroRps);

    ServidorHttpFalso::Resposta responder(const ServidorHttpFalso::Requisicao& R);
    QByteArray protocolos(const QStringList& Chaves);

    CertificadosTeste certificados_;
    QString pastaAutoridades_;
    std::unique_ptr<ServidorHttpFalso> servidor_;
    mutable std::mutex trava_;
    QString statusServico_ = QStringLiteral("107");
    QString envio_ = QStringLiteral("103");
    int processamento_ = 0;
    int consultasRecibo_ = 0;
    QStringList protocolosCStat_ = {QStringLiteral("100")};
    QString situacao_ = QStringLiteral("100");
    QString inutilizacao_ = QStringLiteral("102");
    QString evento_ = QStringLiteral("135");
    QString chaveEvento_;
    QString epec_ = QStringLiteral("136");
    VerificacaoLote verificacaoLote_;
    QStringList chavesLote_;
    QMap<QString, QString> protocolosEmitidos_;
    int sequencia_ = 0;
    QMap<QString, QStringList> passosCidade_;
    QMap<QString, int> chamadasCidade_;
    QString aliquotaCidade_;
    // Per protocol, the batch's RPS documents.
    QMap<QString, QStringList> lotesCidade_;
    QMap<QString, QString> nfsePorRps_;
    QMap<QString, QPair<QString, QString>> servicosRps_;
    int numeroNfse_ = 0;
    QStringList respostasCidade_;
};
