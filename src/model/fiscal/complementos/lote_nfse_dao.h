#pragma once

#include "core/db/generic_dao.h"
#include "model/fiscal/complementos/lote_nfse_modelo.h"


#include <QList>
#include <QPair>
#include <QDateTime>
#include <memory>
#include <optional>

// The RPS rows of the NFS-e batches (LOTENFSE) through the generic DAO, in
// the caller's transaction, on its connection (not owned).
// One RPS of a batch as LOTENFSE keeps it.
struct TRpsLoteNfse {
    QString NumeroRPS, SerieRPS, TipoRPS;
    QString CodCliente, TipoDocto, CodDocto, TipoPedido, CodPedido, NumNF, SerieNF;
};

class TLoteNfseDao : public TGenericDAO {
public:
    explicit TLoteNfseDao(TSQLConnection* Conexao);

    bool Inserir(const TLoteNfse& LoteNfse);
    bool Atualizar(const TLoteNfse& LoteNfse, const TCondicaoSQL& Where);
    // The first row that matches, or nullptr.
    std::unique_ptr<TLoteNfse> Retornar(const TCondicaoSQL& Where);
    // The first row of the invoice (branch, number and series) in the
    // database's order, or nullptr.
    std::unique_ptr<TLoteNfse> RetornarDaNota(const QString& CodEmpresa, const QString& NumNF,
                                              const QString& SerieNF);
    // The batch's creation date and protocol and the RPS's verification code
    // of the invoice's cancelled NFS-e (status 6); the empty record when it
    // has none, or without asking when an argument is blank. A failure is
    // raised as its message, a carriage return and its class.
    TDadosNFSeEmitida RetornarDadosNFSeEmitida(const QString& CodEmpresa, const QString& NumeroNota,
                                               const QString& SerieNFSe);

    // The answer processors' statements, texts bound as texts.
    // STATUS of the batch's rows, or (UmRps) of its one RPS, the number
    // compared as a number.
    void AtualizaStatus(const QString& CodEmpresa, int Lote, bool UmRps, qint64 NumeroRPS, const QString& SerieRPS,
                        const QString& TipoRPS, int Status);
    // One column of the RPS's row (not removed; of the batch, when not 0)
    // with its value, as a memo when Texto.
    struct TColunaLote {
        QString Nome;
        QString Valor;
        bool Texto = false;
    };
    void AtualizaDados(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                       const QString& TipoRPS, const QList<TColunaLote>& Colunas, int Lote);
    // STATUS 7 (removed) of the batch's rows (Lote not 0) or of the RPS.
    void MarcaRemovido(const QString& CodEmpresa, int Lote, qint64 NumeroRPS, const QString& SerieRPS,
                       const QString& TipoRPS);
    // The batch and RPS of the invoice's NFS-e; false without a row.
    bool RpsDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                   int& Lote, QString& NumeroRPS, QString& SerieRPS, QString& TipoRPS);
    // Whether the batch's first row names a document.
    bool VinculadoDocumento(const QString& CodEmpresa, int Lote);
    // The generator's statements.
    // Every RPS of the batch written (status 0, the environment given):
    // updated where its row exists, else inserted, one statement of each
    // kind prepared for the whole batch.
    void GravaRpsDoLote(const QString& CodEmpresa, const QString& Lote, const QList<TRpsLoteNfse>& Rps,
                        const QString& Ambiente);
    // STATUS (trimmed) of the first row of the NFS-e (of the invoice, when
    // NumNF is given); empty without one.
    QString StatusDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                         const QString& SerieNF);
    // How many rows the batch has and how many of them are issued (status 5).
    void ContaEmitidos(const QString& CodEmpresa, int Lote, int& Total, int& Emitidos);
    // The transmission's statements: TIPOAMBIENTE of the batch's first row,
    // or of the invoice's NFS-e; none without a row.
    std::optional<QString> AmbienteDoLote(const QString& CodEmpresa, int Lote);
    std::optional<QString> AmbienteDaNFSe(const QString& CodEmpresa, const QString& NumeroNFSe, const QString& NumNF,
                                          const QString& SerieNF);
    // The invoice (number and series) of the first row of the RPS (STATUS
    // not looked at); empty texts without one.
    void NotaDoRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                   const QString& TipoRPS, QString& NumNF, QString& SerieNF);
    // STATUS of the batch's first row as a number; 0 without one.
    int StatusDoLote(const QString& CodEmpresa, int Lote);
    // The NL processor's statements: the RPS's row of the batch deleted;
    // NUMERORPS as stored of the RPS whose number equals Numero as a
    // number (not removed), none without one; NUMNF of the RPS's first row
    // (not removed), none without one.
    void ExcluiRps(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS, const QString& TipoRPS,
                   int Lote);
    std::optional<QString> NumeroRpsGuardado(const QString& CodEmpresa, qint64 Numero, const QString& SerieRPS,
                                             const QString& TipoRPS);
    std::optional<QString> NotaDoRpsAtivo(const QString& CodEmpresa, const QString& NumeroRPS,
                                          const QString& SerieRPS, const QString& TipoRPS);
    // The consultation's statements, by RPS and batch of any branch (batch
    // numbers come from one generator for all branches): the NFS-e, its
    // code and status written; NUMERONFSE of the row (none without one); the
    // status back to 0.
    void GravaNFSeConsultada(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS, int Lote,
                             const QString& NumeroNFSe, const QString& CodigoVerificacao, int Status);
    std::optional<QString> NumeroNFSeDoRps(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS,
                                           int Lote);
    void ReiniciaStatusRps(const QString& NumeroRPS, const QString& TipoRPS, const QString& SerieRPS, int Lote);
    // The invoice (number, series) of the RPS's row of the batch (not
    // removed); false without one.
    bool NotaDoRpsNoLote(const QString& CodEmpresa, int Lote, const QString& NumeroRPS, const QString& SerieRPS,
                         const QString& TipoRPS, QString& NumNF, QString& SerieNF);
    // Whether the RPS of the customer already has an NFS-e number.
    bool RpsComNFSe(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                    const QString& CodCliente);
    // STATUS of the batch's first row as read; none without one.
    std::optional<QString> StatusTextoDoLote(const QString& CodEmpresa, int Lote);
    // CODIGOVERIFICACAO of the invoice's first row; empty without one.
    QString CodigoVerificacaoDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF);
    // NUMERORPS of the invoice's NFS-e; empty without a row.
    QString NumeroRpsDaNFSe(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                            const QString& NumeroNFSe);
    // LOTE of the first row whose columns hold the values given (a pair
    // with an empty value is no condition); empty without one.
    QString LoteDasCondicoes(const QList<QPair<QString, QString>>& Condicoes);
    // The invoice (number, series) of the RPS's row not removed; empty texts
    // without one.
    void NotaDoRpsNaoRemovido(const QString& CodEmpresa, const QString& NumeroRPS, const QString& SerieRPS,
                              const QString& TipoRPS, QString& NumNF, QString& SerieNF);
    // The synchronisation marks of the invoice's rows: the column
    // (SINCEMISSAO or SINCCANCELAMENTO) set to 1 where the series is one of
    // the two given; respectively set to the situation, with the error,
    // where it is that very series.
    void MarcaSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                            const QString& OutraSerie, const QString& Coluna);
    void GravaSituacaoSincronizacao(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                                    const QString& Coluna, int Situacao, const QString& Erro);

    // --- the several-orders billing ----------------------------------------
    // NUMERONFSE of the invoice's RPS (branch, number and series); empty
    // without one.
    QString NumeroNFSeDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF);

    // The G2KA return's statement: the NFS-e number, status and
    // verification code written on the invoice's rows that are not removed.
    void GravaNFSeDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF,
                         const QString& NumeroNFSe, int Status, const QString& CodigoVerificacao);

    // The billing cancellation's statement: the invoice's rows of the batch
    // deleted.
    void ExcluiDaNotaNoLote(const QString& CodEmpresa, const QString& NumNF, const QString& SerieNF, int Lote);
};

// The NFS-e batches (COMPLNFSE) through the generic DAO, as above.
class TComplnfseDao : public TGenericDAO {
public:
    explicit TComplnfseDao(TSQLConnection* Conexao);

    bool Inserir(const TComplnfse& Complnfse);

    // The answer processors' statements.
    void GravaProtocolo(const QString& CodEmpresa, int Lote, const QString& Protocolo);
    void GravaListaErros(const QString& CodEmpresa, int Lote, const QString& ListaErros);
    // The signed batch, its RPS count and creation day: updated where the
    // batch's row exists, else inserted.
    void GravaLoteAssinado(const QString& CodEmpresa, const QString& Lote, const QString& Assinado, int Quantidade,
                           const QDateTime& Criacao);
    // One column (a name of the program's own) of the batch; empty without a
    // row.
    QString Campo(const QString& CodEmpresa, int Lote, const QString& Campo);
    // PROTOCOLO of the batch; none without a row.
    std::optional<QString> Protocolo(const QString& CodEmpresa, int Lote);
    // The city's answer (and, ComAssinado, the signed batch) of the batch.
    void GravaRetorno(const QString& CodEmpresa, int Lote, const QString& Retorno, bool ComAssinado,
                      const QString& Assinado);
    // Whether the batch has its row.
    bool Existe(const QString& CodEmpresa, int Lote);
    // NFSEGERADA of the batch.
    void GravaNFSeGerada(const QString& CodEmpresa, int Lote, const QString& Xml);
    void Exclui(const QString& CodEmpresa, int Lote);
    // LISTAERROS of the batch; empty without a row.
    QString ListaErros(const QString& CodEmpresa, int Lote);
    // RETORNOXML of the batch; none without a row.
    std::optional<QString> RetornoXml(const QString& CodEmpresa, int Lote);
    // NFSEGERADA of the batch written, its answer cleared (and, LimpaErros,
    // its error list).
    void FechaLista(const QString& CodEmpresa, int Lote, const QString& XmlLista, bool LimpaErros);
    // NFSEGERADA and QUANTIDADERPS of the batch; false without a row.
    bool ListaGerada(const QString& CodEmpresa, int Lote, QString& Lista, int& Quantidade);
    // NFSEGERADA of the batch given by its number as text; empty without a
    // row.
    QString NFSeGerada(const QString& CodEmpresa, const QString& Lote);
};
