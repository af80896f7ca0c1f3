#pragma once

// The answer processor of the ABRASF 2.04 city halls: the batch
// consultation's NFS-e stored with their RPS and invoices, its messages as
// the batch's error list, and the cancellation answer. Builds on the
// standard city's processor, whose storing of one NFS-e it shares.

#include "core/funcoes/registro.h"
#include "nfse/binding/classes_nfse.h"
#include "nfse/engine/processing/processa_nfse_bh.h"

#include <optional>

class TSQLConnection;

// The status consult of a batch, which the answer to an accepted send calls
// at once: the branch's generator does it, registered above the processors
// (registrarNFSe); with none registered the send raises "Rotina não
// implementada!".
struct TConsultaSituacaoNFSeNL : FuncaoRegistrada<void(TSQLConnection*, const QString& CodEmpresa, int Lote)> {};

// The RPS an NFS-e of the layout names: number (as an integer text),
// series and type.
struct TRpsNFSeNL {
    QString Numero;
    QString Serie;
    QString Tipo;
};

class TclassProcessaNFSENL : public TClassProcessaNFSeBH {
public:
    using TClassProcessaNFSeBH::TClassProcessaNFSeBH;

    // The batch is sent (status 2, committed first). A signer error, the
    // city's messages or a silent answer become the batch's error list
    // (status 3), raised unless the batch is tied to a document; otherwise
    // the protocol is stored and the batch's situation consulted at once.
    void PProcessaRetornoEnvioLoteRPS(int Lote);
    // Messages become the error list (never raised); otherwise the city's
    // situation becomes the batch's status.
    void PProcessaRetornoConsSit(int Lote);

    // Messages without "Situacao" 2 become the error list (status 3), raised
    // unless the batch is tied to a document; with it the batch stays sent
    // (status 2). Without messages the NFS-e whose service value is above 0
    // are stored, and every RPS of the batch goes to status 5, in one
    // transaction; for a batch issued for receivables, with the order and
    // invoice of each NFS-e whose RPS has no invoice yet, moving the
    // receivable to it.
    void PProcessaRetornoConsLote(int Lote);
    // The NFS-e of a batch consultation's answer (read on a copy) whose
    // service value is above 0 and whose RPS has no invoice yet, as the
    // order and invoice writer takes them.
    std::vector<TNFSeDocumento> NFSeDocumentosNL(const QString& Retorno) const;
    // The answer of a consultation by RPS (its one NFS-e directly under the
    // root): messages become the error list (status 3), raised unless the
    // batch is tied to a document; otherwise the NFS-e is stored and the
    // batch goes to status 5, with the order and invoice of a receivables
    // batch, in one transaction.
    void PProcessaRetornoConsNfseRPS(int Lote);
    static TRpsNFSeNL IdentificacaoRps(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp);
    // Cancelled (status 6, the answer kept, the cancellation queued) without
    // messages or with one whose text holds " E79 "; any other message text
    // is raised.
    void PProcessaRetornoCancelamentoNFSe(const QString& NumeroNFSe, const QString& NumNF,
                                          const QString& ArquivoRetorno, const QString& SerieNF);

    // The ISS rate the city applied to each NFS-e of the batch against the
    // invoice's items (the service list taking the city's rate). A mismatch
    // is stored as the batch's error list and answered, for a batch tied to
    // a document only stored, with the advice to cancel and issue again.
    QString FVerificaAliquotaISS(const QString& CodEmpresa, int Lote);

    // Each message's user text and a carriage return; a code ends at its
    // first "=", and the code "998" ends the list.
    QString FMontaListaMensagens(const nfse::nfsexsdNL::TXMLListaMensagemRetorno& Lista);
    QString FMontaListaMensagensLote(const nfse::nfsexsdNL::TXMLListaMensagemRetornoLote& Lista);

    // A receivables batch whose NFS-e came back with no service value is
    // dropped, to be issued again: its COMPLNFSE row and that RPS's
    // LOTENFSE row, each deleted and committed.
    void PExcluiComplNFSe(int Lote);
    void PExcluiLoteNFSe(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp, int Lote);

private:
    // For a batch tied to a document: the first NFS-e without a service
    // value drops the batch (Texto stored as its error list, not raised).
    // True when it did.
    bool excluiLoteSemValor(int Lote, const nfse::nfsexsdNL::TXMLTcCompNfse& Comp, const QString& Texto);
    bool rpsTemNotaFiscal(const TNFSeDocumento& N) const;
    // The text stored as the batch's error list (status 3), raised unless
    // the batch is tied to a document.
    void falhaDoLote(int Lote, bool Vinculado, const QString& Texto);
    // The NFS-e as the order and invoice writer takes it; none when its
    // service value is not above 0 or its RPS has an invoice already.
    std::optional<TNFSeDocumento> documentoNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp) const;
    // The RPS number as the batch row keeps it: the layout's answer gives it
    // as an integer, while the invoice's RPS may carry leading zeros.
    QString numeroRpsGuardado(qint64 Numero, const QString& SerieRPS, const QString& TipoRPS) const;
    QString textoMensagem(const QString& Codigo, const QString& Mensagem);
    // Errors are logged with the batch and raised unchanged.
    void gravaNFSeNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp, int Lote);
    static TRNota notaNL(const nfse::nfsexsdNL::TXMLTcCompNfse& Comp);
};
