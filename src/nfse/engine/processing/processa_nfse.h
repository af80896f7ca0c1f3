#pragma once

// The base of the NFS-e return processors: every write to the bookkeeping
// rows of the batches the city-hall variants share (the status of a batch
// and of single RPS in LOTENFSE, the protocol and error list of a batch in
// COMPLNFSE, the NFS-e's number, code and XML), removal and forced
// cancellation, and the lookups the variants need while processing.
//
// A write "with transaction" starts transaction 1, commits after it and
// rolls back on failure; without, it joins the caller's transaction.

#include <QString>

class TSQLConnection;

class TClassProcessaNFSe {
public:
    // Conexao is not owned.
    TClassProcessaNFSe(TSQLConnection* Conexao, const QString& CodEmpresa);

    // STATUS of the batch's rows, or of one RPS when its number is not 0 and
    // series and type are given. "Erro ao mudar o status: " on failure.
    void AtualizaStatusRPS(int Lote, qint64 NumeroRPS, const QString& SerieRPS, const QString& TipoRPS, int Status,
                           bool ComTransacao);
    // "Erro ao gravar protocolo do retorno: " on failure.
    void GravaProtocolo(int Lote, const QString& Protocolo, bool ComTransacao);
    // The list, then (with MarcaErro) the whole batch at status 3. "Erro ao
    // gravar lista de erros do retorno: " on failure.
    void GravaListaErros(int Lote, const QString& ListaErros, bool ComTransacao, bool MarcaErro = true);
    // The non-empty values on the RPS's rows (of the batch, when not 0) that
    // are not removed; joins the caller's transaction, errors unwrapped.
    void AtualizaDadosLote(const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                           const QString& CodCliente, const QString& TipoDocto, const QString& CodDocto,
                           const QString& TipoPedido, const QString& CodPedido, const QString& NumNF,
                           const QString& SerieNF, const QString& NumeroNFSe, const QString& CodigoVerificacao,
                           const QString& NFSeXML, const QString& CancelXML, int Lote);
    // Marks a batch, or (batch 0) one RPS of the logged branch, removed
    // (status 7), in a transaction of its own.
    void AtualizaStatusLote(int Lote, qint64 NumeroRPS, const QString& SerieRPS, const QString& TipoRPS);

    // Marks the NFS-e of the invoice cancelled (status 6) and queues the
    // cancellation, in the caller's transaction. "NFS-e não encontrada ao
    // forçar cancelamento" when no row has those numbers.
    void ForcaCancelamento(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF);
    // The same, for callers that cancel an NFS-e only in this system (the
    // city not asked): the billing cancellation.
    void ForcarCancelamento(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF)
    {
        ForcaCancelamento(NumeroNFSe, NumNF, SerieNF);
    }
    // The same after the city confirmed the cancellation.
    void ProcessaRetornoCancelamento(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF);
    // Queues the invoice (Tipo 0 issue, 1 cancellation) for the
    // synchronisation service and starts it.
    void DisponibilizaSincronizacao(int Tipo, const QString& CodEmpresaNota, const QString& SerieNF,
                                    const QString& NumNF);

    // The next NFS-e number of the logged branch, eight digits.
    QString ProximoNumeroNF(TSQLConnection* Conexao) const;
    QString EstadoEmpresa() const;
    // The branch's series of service invoices; "A" when it has none.
    QString SerieNotaServico() const;
    // The nature (NOP) of the operation; empty when there is none.
    QString NaturezaOperacao(const QString& CodOper) const;
    // Whether the batch's first row is tied to a document.
    bool LoteVinculadoDocumento(int Lote) const;
    QString RetornaLog() const;

    const QString& CodEmpresa() const { return codEmpresa_; }
    bool LogAtivo() const { return logAtivo_; }

protected:
    // The batch and RPS of the branch's row of that NFS-e and invoice.
    struct TRPSDaNFSe {
        int Lote = 0;
        QString NumeroRPS;
        QString SerieRPS;
        QString TipoRPS;
    };
    // Erro when no row has those numbers, logged first after Origem when
    // one is given.
    TRPSDaNFSe RPSDaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                         const QString& Erro, const QString& Origem = {}) const;

    TSQLConnection* Conexao;

private:
    void cancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF, const QString& Erro);

    template <class Escrita>
    void escrever(bool ComTransacao, const QString& Prefixo, Escrita&& Passos);

    QString codEmpresa_;
    bool logAtivo_ = false;
};
