#pragma once

// The cancellation of an authorised NF-e at the authority (event 110111):
// the event signed, validated and sent for one record, and the entry the
// billing cancellation calls, which asks the authority first, stores the
// accepted cancellation and queues it for synchronisation.

#include "nfe/exchange/evento_nfe.h"

#include <QString>
#include <memory>

class TSQLConnection;
class TRegistroCancelFatur;

class TGerarXMLCancelamento {
public:
    // Refuses a record without a sequence, and a customer not registered.
    // Janela shows the steps; nullptr when there is no window.
    TGerarXMLCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente,
                          const TRegistroCancelFatur& Registro, IStatusEnvioNFe* Janela = nullptr);
    ~TGerarXMLCancelamento();

    // False (after warning the user) when the registers would make the
    // authority refuse the event.
    bool ValidarCadastros();
    // Mensagem empty when the authority accepted the cancellation. With
    // ManterSVC false an NF-e authorised in SVC is cancelled at the
    // branch's own authority.
    void ProcessarCancelamento(bool ManterSVC, QString& Mensagem);
    void fProcessaArquivoRetorno(QString& Mensagem);

private:
    void GerarXML();

    const TRegistroCancelFatur& registro_;
    TSQLConnection* conexao_;
    QString codEmpresa_;
    QString numNF_;
    QString codCliente_;
    QString caminhoAssinador_;
    TConfigLeiauteTEvento config_;
    IStatusEnvioNFe* janela_;
    std::unique_ptr<TGeraXmlLeiauteTEvento> gerador_;
};

class TCancelaNfEletronica {
public:
    // Raises on every failure. Returns normally when the NF-e was
    // cancelled, when it has no COMPLNFE row, or when the authority already
    // reports it cancelled (nothing is stored then). Janela shows the steps
    // and the wait's countdown; nullptr when there is no window.
    static void CancelarNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodCliente,
                            const QString& Justificativa, const QString& Serie, const QString& NumNF,
                            IStatusEnvioNFe* Janela = nullptr);
    // Cancels the NFS-e of the order's uncancelled invoices: at the city
    // through the branch's NFS-e generator, or, when the branch restricts
    // it and the customer lives in another city, in this system only
    // (after telling the user). Invoices without an NFS-e number are
    // skipped; failures are raised.
    static void CancelarNFSePedido(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido,
                                   const QString& TipoPedido);
    // PARANFSE restricts the branch's cancellations and the customer's city
    // (IBGE code) differs from the branch's, both known.
    static bool RestringeCancelamentoNFSe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                          const QString& CodCliente);
    // Stores the answer, the procEventoNFe and the justification in the
    // note's COMPLNFE row, on the caller's connection and transaction.
    static void GravarCancelamento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& ArquivoEnvio,
                                   const QString& ArquivoRetorno, const QString& Justificativa,
                                   const QString& Serie, const QString& NumNF);
    // The event moment moved to one second after the authorisation when it
    // would come before it.
    static QDateTime AjustarDataHoraEvento(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                           const QString& Serie, const QDateTime& DataHora);
};
